#pragma once

#include <string_view>

#include "vcl/Forms.h"

namespace vcl {

// Builds the form's controls from the description text and binds them; a
// fault raises an Exception "<resource>, line <n>: <fault>".
void LoadFormDescription(TForm& form, const String& resource, const String& formClass, std::string_view text,
                         const TFormBindings& bindings);

}  // namespace vcl
