/*
 * Holds the constant tables that link the words of a form description to code. The loader finds a
 * class with FindKind, makes the control through its make function, and looks up each property in
 * the kind's own table and the common ones. The entry found reads the value through FormValues and
 * calls the setter on the control. TControl uses the same table through KindOf for its default
 * colour, tab stop and backdrop.
 */
#include "Kinds.h"

#include <algorithm>

#include "vcl/StdCtrls.h"

namespace vcl {
namespace {

using backend::PeerKind;

// Gives each class a plain function of one signature, which a table entry can point to.
template <class Control>
TControl& Make(TComponent& owner) {
    return owner.MakeComponent<Control>();
}

// A property that Setter of Control takes as Read reads it; only controls
// of a kind are set through that kind's properties.
template <class Control, auto Setter, auto Read>
constexpr KindProperty Own(const char* name) {
    // The setter and reader are template arguments, so the lambda captures nothing and converts to
    // the plain function pointer of KindProperty. The cast is unchecked: a TForm entry must be
    // applied only to a form, which holds because the loader picks the table by the object's kind.
    return {name, [](TControl& control, const FormValues& values, const FormProperty& property) {
                (static_cast<Control&>(control).*Setter)((values.*Read)(property));
            }};
}

template <auto Field, auto Read>
constexpr KindProperty FontPart(const char* name) {
    return {name, [](TControl& control, const FormValues& values, const FormProperty& property) {
                // Works on a copy of the whole font and changes one field, so Font.Name followed
                // by Font.Height keeps both. Going through SetFont also stops the control from
                // following its parent's font.
                TFont font = control.Font();
                font.*Field = (values.*Read)(property);
                control.SetFont(font);
            }};
}

// Searched for forms and controls alike. Width and Height are left to the controls' table, as a
// form is sized by its client area.
constexpr KindProperty kShared[] = {
    Own<TControl, &TControl::SetLeft, &FormValues::Integer>("Left"),
    Own<TControl, &TControl::SetTop, &FormValues::Integer>("Top"),
    Own<TControl, &TControl::SetColor, &FormValues::Color>("Color"),
    FontPart<&TFont::Name, &FormValues::Text>("Font.Name"),
    FontPart<&TFont::Height, &FormValues::FontHeight>("Font.Height"),
    FontPart<&TFont::Color, &FormValues::Color>("Font.Color"),
    FontPart<&TFont::Charset, &FormValues::Charset>("Font.Charset"),
    FontPart<&TFont::Style, &FormValues::Styles>("Font.Style"),
};

// Visible is here and not in the form's table, because the loader holds a form's back until its
// controls are in place.
constexpr KindProperty kControl[] = {
    Own<TControl, &TControl::SetWidth, &FormValues::Integer>("Width"),
    Own<TControl, &TControl::SetHeight, &FormValues::Integer>("Height"),
    Own<TControl, &TControl::SetVisible, &FormValues::Boolean>("Visible"),
    Own<TControl, &TControl::SetParentFont, &FormValues::Boolean>("ParentFont"),
    Own<TControl, &TControl::SetTabOrder, &FormValues::Integer>("TabOrder"),
    {"OnClick", [](TControl& control, const FormValues& values,
                   const FormProperty& property) { control.OnClick = values.Handler(property); }},
};

constexpr KindProperty kForm[] = {
    Own<TControl, &TControl::SetText, &FormValues::Text>("Caption"),
    Own<TForm, &TForm::SetClientWidth, &FormValues::Integer>("ClientWidth"),
    Own<TForm, &TForm::SetClientHeight, &FormValues::Integer>("ClientHeight"),
    Own<TForm, &TForm::SetOldCreateOrder, &FormValues::Boolean>("OldCreateOrder"),
    Own<TForm, &TForm::SetPixelsPerInch, &FormValues::Integer>("PixelsPerInch"),
    Own<TForm, &TForm::SetTextHeight, &FormValues::Integer>("TextHeight"),
};

// Text and Caption lead to the same setter, but each name is known only to its own kinds: a
// Caption on a TEdit is an error.
constexpr KindProperty kEdit[] = {Own<TControl, &TControl::SetText, &FormValues::Text>("Text")};
constexpr KindProperty kCaptioned[] = {Own<TControl, &TControl::SetText, &FormValues::Text>("Caption")};

// The traits in braces are colour, tab stop and drawing on the parent's face, in that order. The
// form's null maker is what has the loader refuse a form inside a form.
constexpr ControlKind kKinds[] = {
    {"TForm", PeerKind::Form, {clBtnFace, false, false}, nullptr, kForm},
    {"TEdit", PeerKind::Edit, {clWindow, true, false}, Make<TEdit>, kEdit},
    {"TLabel", PeerKind::Label, {clBtnFace, false, true}, Make<TLabel>, kCaptioned},
    {"TButton", PeerKind::Button, {clBtnFace, true, false}, Make<TButton>, kCaptioned},
};

}  // namespace

// The search result is used without a test, so every PeerKind needs a row in kKinds; a new
// enumerator must get one too.
const ControlKind& KindOf(PeerKind peer) {
    return *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const ControlKind& k) { return k.peer == peer; });
}

// The match is exact, including case: "TEdit" is found, "tedit" gives null, which the loader
// reports as an unknown class.
const ControlKind* FindKind(std::string_view className) {
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const ControlKind& k) { return className == k.className; });
    return kind != std::end(kKinds) ? kind : nullptr;
}

// The span refers to a constant array that lasts as long as the program, so callers may keep it.
std::span<const KindProperty> ControlProperties() {
    return kControl;
}

std::span<const KindProperty> SharedProperties() {
    return kShared;
}

}  // namespace vcl
