/*
 * Converts between Windows-1252 bytes and UTF-16. Both directions share one table for 0x80 to
 * 0x9F, indexed by the byte less 0x80. Bytes always convert, but a character outside the code page
 * comes back as a question mark.
 */
#include "vcl/Cp1252.h"

#include <array>

namespace vcl {
namespace {

// Bytes 0x80-0x9F; every other byte is the Unicode character of its number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// U+20AC stands first in the table and gives 0x80; U+0085 is neither in the table nor in the
// direct ranges and gives '?'.
char FromCodePoint(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (static_cast<char32_t>(kHighControls[i]) == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        result.push_back(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
    }
    return result;
}

String FromUtf16(std::u16string_view text) {
    String result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character, so it becomes one '?'; a lone surrogate gets its own
        // through FromCodePoint.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
            result.push_back('?');
        } else {
            result.push_back(FromCodePoint(text[i]));
        }
    }
    return result;
}

}  // namespace vcl
