#pragma once

#include "SysUtils.h"

// A modal box with the text, line breaks kept, and an OK button, captioned
// with the application's title; returns once the user has closed it.
void ShowMessage(const String& Msg);
