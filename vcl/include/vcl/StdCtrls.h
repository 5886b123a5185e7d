// The standard controls: edit box, label and push button.
#pragma once

#include "Controls.h"

class TEdit : public TControl {
public:
    explicit TEdit(TComponent* AOwner);
    static const char* ClassName() { return "TEdit"; }
};

// Labels paint on their parent's colour unless given one, and take no focus.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    static const char* ClassName() { return "TLabel"; }
};

class TButton : public TControl {
public:
    explicit TButton(TComponent* AOwner);
    static const char* ClassName() { return "TButton"; }
};
