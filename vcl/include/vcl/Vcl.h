// Everything a program of the component layer uses.
#pragma once

#include "Classes.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "SysUtils.h"
