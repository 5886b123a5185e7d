/*
 * Constructs the edit, label and button, each handing TControl its owner and native kind.
 */
#include "vcl/StdCtrls.h"

#include "Backend.h"

using vcl::backend::PeerKind;

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner, PeerKind::Edit) {}

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, PeerKind::Label) {}

TButton::TButton(TComponent* AOwner) : TControl(AOwner, PeerKind::Button) {}
