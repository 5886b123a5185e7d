/*
 * Shows a plain, non-error message through the global Application object.
 */
#include "vcl/Dialogs.h"

#include "vcl/Forms.h"

void ShowMessage(const String& Msg) {
    Application->ShowMessageBox(Msg, false);
}
