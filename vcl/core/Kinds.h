// The kinds of control the layer has, each declared once: the class that
// form descriptions name, its native peer, what it is like, how it is
// made, and the description's properties it has of its own.
#pragma once

#include <span>
#include <string_view>

#include "Backend.h"
#include "FormValues.h"

namespace vcl {

struct KindTraits {
    TColor color;        // its colour until it is given one
    bool tabStop;        // Tab reaches it
    bool onParentsFace;  // without a colour of its own it is drawn on its parent's
};

// A property of a description: its name, and what sets it on a control of
// the kind (or of every kind, for the shared ones).
struct KindProperty {
    const char* name;
    void (*set)(TControl& control, const FormValues& values, const FormProperty& property);
};

struct ControlKind {
    const char* className;
    backend::PeerKind peer;
    KindTraits traits;
    // Made on the owner; null for a form, which a description fills in.
    TControl& (*make)(TComponent& owner);
    std::span<const KindProperty> properties;
};

const ControlKind& KindOf(backend::PeerKind peer);
// The kind a description calls className; null if there is none.
const ControlKind* FindKind(std::string_view className);

// What every control has in a description, and what forms share with them.
std::span<const KindProperty> ControlProperties();
std::span<const KindProperty> SharedProperties();

}  // namespace vcl
