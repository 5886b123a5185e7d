#include "vcl/Controls.h"

#include "Backend.h"
#include "vcl/Forms.h"

using vcl::backend::PeerKind;

TControl::TControl(TComponent* AOwner, PeerKind Kind, TColor DefaultColor, bool ATabStop)
    : TComponent(AOwner), kind_(Kind), defaultColor_(DefaultColor), tabStop_(ATabStop) {}

TControl::~TControl() {
    if (parent_ != nullptr) parent_->RemoveControl(*this);
}

void TControl::CreatePeer(vcl::backend::Peer* ParentPeer) {
    peer_ = vcl::backend::CreatePeer(kind_, ParentPeer, [this] { Click(); });
    peer_->SetName(Name());
    peer_->SetBounds(left_, top_, width_, height_);
    peer_->SetText(text_);
    peer_->SetFont(font_);
    if (color_) peer_->SetColor(*color_);
    if (!accessibleName_.empty()) peer_->SetAccessibleName(accessibleName_);
    peer_->SetVisible(visible_);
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
    if (peer_) peer_->SetColor(Value);
}

void TControl::SetFont(const TFont& Value) {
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
    return peer_ ? peer_->GetText() : text_;
}

void TControl::SetText(const String& Value) {
    text_ = Value;
    if (peer_) peer_->SetText(text_);
}

void TControl::SetParent(TForm* AParent) {
    if (AParent == parent_) return;
    text_ = GetText();
    if (parent_ != nullptr) parent_->RemoveControl(*this);
    peer_.reset();
    parent_ = AParent;
    if (parent_ == nullptr) return;
    if (parentFont_) font_ = parent_->Font();
    CreatePeer(&parent_->FormPeer());
    parent_->InsertControl(*this);
}

void TControl::Click() {
    if (!OnClick || Application->ShowingMessage()) return;
    try {
        OnClick(this);
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}
