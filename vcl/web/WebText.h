// Windows-1252 text to the page's UTF-16 and back.
#pragma once

#include <string>

#include "vcl/Cp1252.h"

extern "C" {
int vcl_web_text_length(int node);
void vcl_web_copy_text(char16_t* buffer, int length);
}

namespace vcl::web {

// Hands a text to the page, as a function of the toolkit takes it: (pointer, length).
template <class Call>
void WithUtf16(const String& text, Call call) {
    const std::u16string unicode = ToUtf16(text);
    call(unicode.data(), static_cast<int>(unicode.size()));
}

inline String TextOf(int node) {
    std::u16string unicode(static_cast<std::size_t>(vcl_web_text_length(node)), u'\0');
    vcl_web_copy_text(unicode.data(), static_cast<int>(unicode.size()));
    return FromUtf16(unicode);
}

}  // namespace vcl::web
