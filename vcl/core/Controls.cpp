/*
 * Keeps each control's properties in its own members and passes them on to a native peer when
 * there is one. A setter stores its value first and forwards it only if the peer exists, so
 * properties can be set before the control has a window. A child's peer is made in SetParent from
 * the whole stored state, a top-level form's in HandleNeeded. Font and colour changes travel from
 * a form down to its controls, while clicks travel up from the peer through Click to the handler.
 */
#include "vcl/Controls.h"

#include <algorithm>
#include <limits>

#include "Backend.h"
#include "Kinds.h"

using vcl::backend::PeerKind;

namespace {

// Null until SetControlHost is called, and null again after it is called with null. Click then
// runs handlers without asking and lets their exceptions through.
TControlHost* host = nullptr;

}  // namespace

void SetControlHost(TControlHost* Host) {
    host = Host;
}

TControl::TControl(TComponent* AOwner, PeerKind Kind)
    : TComponent(AOwner),
      kind_(Kind),
      defaultColor_(vcl::KindOf(Kind).traits.color),
      tabStop_(vcl::KindOf(Kind).traits.tabStop) {}

TControl::~TControl() {
    // The parent's list holds plain pointers, so a control must leave it before it is gone.
    if (parent_ != nullptr) parent_->RemoveControl(*this);
}

void TControl::CreatePeer(vcl::backend::Peer* ParentPeer) {
    const vcl::backend::PeerState state{.name = Name(),
                                        .left = left_,
                                        .top = top_,
                                        .width = width_,
                                        .height = height_,
                                        .visible = visible_,
                                        .text = text_,
                                        .font = font_,
                                        .color = color_,
                                        .backdrop = Backdrop(),
                                        .accessibleName = accessibleName_};
    // The peer's callback holds this control's address, so the control must stay at that address
    // for as long as the peer can report clicks.
    peer_ = vcl::backend::CreatePeer(kind_, ParentPeer, state, [this] { Click(); });
}

void TControl::SetName(const String& Name) {
    TComponent::SetName(Name);
    if (peer_) peer_->SetName(Name);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    if (peer_) peer_->SetBounds(left_, top_, width_, height_);
}

void TControl::SetVisible(bool Value) {
    visible_ = Value;
    if (peer_) peer_->SetVisible(visible_);
}

void TControl::SetColor(TColor Value) {
    color_ = Value;
    if (peer_) {
        peer_->SetColor(Value);
        // The backdrop follows the control's own colour, so it changes along with it.
        peer_->SetBackdrop(Backdrop());
    }
    ColorChanged();
}

TColor TControl::Backdrop() const {
    // A label without a colour, on a form coloured clWindow, gets clWindow here; once it has a
    // colour of its own, the parent's no longer matters.
    if (!color_ && vcl::KindOf(kind_).traits.onParentsFace && parent_ != nullptr) return parent_->Color();
    return Color();
}

void TControl::ParentColorChanged() {
    if (peer_) peer_->SetBackdrop(Backdrop());
}

void TControl::SetFont(const TFont& Value) {
    // A font set directly ends the following of the parent's. Inherited fonts go through ApplyFont
    // instead, which leaves the flag alone.
    parentFont_ = false;
    ApplyFont(Value);
}

void TControl::ApplyFont(const TFont& Value) {
    font_ = Value;
    if (peer_) peer_->SetFont(font_);
    FontChanged();
}

void TControl::SetParentFont(bool Value) {
    parentFont_ = Value;
    // Turning the flag on takes the parent's font at once; without a parent, SetParent does it
    // later.
    ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (parentFont_ && parent_ != nullptr) ApplyFont(parent_->Font());
}

void TControl::SetTabOrder(int Value) {
    tabOrder_ = Value;
    if (parent_ != nullptr) parent_->UpdateTabOrder();
}

void TControl::SetAccessibleName(const String& Value) {
    accessibleName_ = Value;
    if (peer_) peer_->SetAccessibleName(accessibleName_);
}

String TControl::GetText() const {
    // The user may have typed since the last SetText, so the peer's text is the current one while
    // a peer exists.
    return peer_ ? peer_->GetText() : text_;
}

void TControl::SetText(const String& Value) {
    text_ = Value;
    if (!peer_) return;
    peer_->SetText(text_);
    // With the accessible name "Total" and the text "5", "Total: 5" is announced. Emptying the
    // text is silent, and so is the text a peer is created with, which does not pass through here.
    if (liveRegion_ && !text_.empty()) {
        peer_->Announce(accessibleName_.empty() ? text_ : accessibleName_ + ": " + text_);
    }
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == parent_) return;
    // Controls sit on forms, and forms on nothing, whatever the toolkit.
    if (AParent != nullptr && kind_ == PeerKind::Form) throw Exception("A form cannot be placed on another control.");
    // Both refusals come before anything changes, so a control that is refused keeps its old
    // parent and peer.
    if (AParent != nullptr && AParent->kind_ != PeerKind::Form)
        throw Exception("A control can be placed only on a form.");
    // Typed text lives in the peer, so it is fetched before the peer is dropped; the new peer then
    // starts with it.
    text_ = GetText();
    if (parent_ != nullptr) parent_->RemoveControl(*this);
    peer_.reset();
    parent_ = AParent;
    if (parent_ == nullptr) return;
    if (parentFont_) font_ = parent_->Font();
    // The form's own window must exist first, because its peer is handed to the control's as
    // parent.
    parent_->HandleNeeded();
    CreatePeer(parent_->Peer());
    // Joins the list only with its peer made, since UpdateTabOrder passes on the peer of every tab
    // stop in the list.
    parent_->InsertControl(*this);
}

void TControl::Click() {
    if (!OnClick || (host != nullptr && !host->AcceptsClicks())) return;
    try {
        OnClick(this);
    } catch (...) {
        if (host == nullptr) throw;
        // The exception stops here instead of passing through the toolkit's event code that called
        // the peer's callback.
        host->HandleException(std::current_exception());
    }
}

void TWinControl::InsertControl(TControl& Control) {
    controls_.push_back(&Control);
    UpdateTabOrder();
}

void TWinControl::RemoveControl(TControl& Control) {
    std::erase(controls_, &Control);
}

void TWinControl::UpdateTabOrder() {
    std::vector<TControl*> stops;
    for (TControl* control : controls_) {
        if (control->TabStop()) stops.push_back(control);
    }
    // Controls without a tab order of their own come after the ordered ones,
    // in the order they came in, as the platform's creation order has them.
    const auto place = [](const TControl* control) {
        // Tab orders 2, -1 and 0 come out as 0, 2, -1: a negative one counts as the largest int.
        // The stable sort keeps equal places in insertion order.
        return control->TabOrder() < 0 ? std::numeric_limits<int>::max() : control->TabOrder();
    };
    std::stable_sort(stops.begin(), stops.end(),
                     [&](const TControl* a, const TControl* b) { return place(a) < place(b); });
    std::vector<vcl::backend::Peer*> order;
    for (TControl* control : stops) order.push_back(control->Peer());
    vcl::backend::SetTabOrder(order);
}

// One with a parent has had its window since it took the parent: only a
// top-level one can be without.
void TWinControl::HandleNeeded() {
    if (!Peer()) CreatePeer(nullptr);
}

void TWinControl::FontChanged() {
    // Each control decides for itself: those with a font of their own ignore the call.
    for (TControl* control : controls_) control->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    for (TControl* control : controls_) control->ParentColorChanged();
}
