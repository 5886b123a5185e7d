// The seam between the component layer and a window toolkit. The layer's
// classes keep every property themselves and hand the toolkit only these
// calls; each toolkit backend implements them once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"

namespace vcl::backend {

// The native kinds; what each kind is like is in Kinds.h.
enum class PeerKind { Form, Edit, Label, Button };

// The toolkit's side of one window or control.
class Peer {
public:
    virtual ~Peer() = default;
    // The component's name, for tools that look at the toolkit's widgets.
    virtual void SetName(const String& name) = 0;
    // For a form: the place of its frame on the screen and the size of its
    // client area; for a control: its place and size in the form's client area.
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetText(const String& text) = 0;
    virtual String GetText() const = 0;
    virtual void SetColor(TColor color) = 0;
    // The colour the control's text is drawn on; the text is drawn over it
    // in DrawnTextColor.
    virtual void SetBackdrop(TColor color) = 0;
    virtual void SetFont(const TFont& font) = 0;
    // What screen readers call the control.
    virtual void SetAccessibleName(const String& name) = 0;
    // Has screen readers say the text once, politely, without moving the focus.
    virtual void Announce(const String& text) = 0;
};

// Everything a control is made with, so that its native side is built whole,
// and shown only then.
struct PeerState {
    String name;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    String text;
    TFont font;
    std::optional<TColor> color;
    TColor backdrop = clBtnFace;
    String accessibleName;
};

// What a native control was already made with, where the toolkit takes
// them in the call that makes it: ApplyState leaves those out.
struct MadeWith {
    bool place = false, text = false, visibility = false;
};

// Hands a new peer the state through the same calls as every later change,
// in the order every backend takes it.
inline void ApplyState(Peer& peer, const PeerState& state, MadeWith made = {}) {
    peer.SetName(state.name);
    if (!made.place) peer.SetBounds(state.left, state.top, state.width, state.height);
    if (!made.text) peer.SetText(state.text);
    peer.SetFont(state.font);
    if (state.color) peer.SetColor(*state.color);
    peer.SetBackdrop(state.backdrop);
    if (!state.accessibleName.empty()) peer.SetAccessibleName(state.accessibleName);
    if (!made.visibility) peer.SetVisible(state.visible);
}

// A top-level window for a form (parent null), or a control on a form
// (parent the form's; the core places controls on nothing else), with its
// whole state; clicked is called when the user clicks it.
std::unique_ptr<Peer> CreatePeer(PeerKind kind, Peer* parent, const PeerState& state, std::function<void()> clicked);

// The order in which Tab moves the focus through a form's controls.
void SetTabOrder(const std::vector<Peer*>& order);

// Starts the toolkit if it is not running.
void InitializeToolkit();

// Ends the toolkit, after every native window is gone. One still running
// when the program exits is left to the operating system, since the
// toolkit's own statics may already be gone by then.
void FinalizeToolkit();

// The decimal separator of the user's number format, as far as the toolkit
// can tell it at once.
char UserDecimalSeparator();

// Puts the user's decimal separator in FormatSettings now if the toolkit
// could not tell it at once: called before a number with a fraction is
// written, so that one is never written with a separator for the time being.
void SettleDecimalSeparator();

// A resource embedded in the program, by name; nullopt when there is none.
std::optional<String> LoadResource(const String& name);

// The program's icon, from the resource of that name, for all its windows.
void SetApplicationIcon(const String& resourceName);

// How the desktop knows the program's windows, before the first is made:
// by the name of its desktop entry, and by the program's name (X11's window
// class, what screen readers call it).
void SetApplicationId(const String& id);
void SetApplicationName(const String& name);

// Shows the form and processes events until the user closes it.
void RunUntilClosed(Peer& form);

enum class MessageKind { Information, Error };

// A modal box with the text and an OK button; returns once it is closed.
void ShowMessageBox(const String& title, const String& text, MessageKind kind);

}  // namespace vcl::backend
