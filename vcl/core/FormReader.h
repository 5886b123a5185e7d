// Reads the text of a form description into a tree, checking only its
// syntax; what the names mean is the form loader's business.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "vcl/SysUtils.h"

namespace vcl {

struct FormValue {
    enum class Kind { Integer, String, Identifier, Set };
    Kind kind = Kind::Integer;
    std::int32_t integer = 0;
    String text;                // a string's characters, or an identifier
    std::vector<String> items;  // the identifiers of a set
};

struct FormProperty {
    String name;  // dotted for sub-properties, as in Font.Height
    FormValue value;
    int line = 0;
};

struct FormObject {
    String name;
    String className;
    int line = 0;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;
};

// Throws Exception "<resource>, line <n>: <fault>".
[[noreturn]] void ThrowFormError(const String& resource, int line, const String& fault);

FormObject ReadFormDescription(const String& resource, std::string_view text);

}  // namespace vcl
