// Windows-1252 text to the wide-character API and back.
#pragma once

#include <string>

#include "vcl/Cp1252.h"

namespace vcl::win32 {

inline std::wstring ToWide(const String& text) {
    const std::u16string unicode = ToUtf16(text);
    return std::wstring(unicode.begin(), unicode.end());
}

inline String FromWide(const std::wstring& text) {
    return FromUtf16(std::u16string(text.begin(), text.end()));
}

}  // namespace vcl::win32
