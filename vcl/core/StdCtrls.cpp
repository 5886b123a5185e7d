#include "vcl/StdCtrls.h"

#include "Backend.h"

using vcl::backend::PeerKind;

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner, PeerKind::Edit, clWindow, true) {}

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, PeerKind::Label, clBtnFace, false) {}

TButton::TButton(TComponent* AOwner) : TControl(AOwner, PeerKind::Button, clBtnFace, true) {}
