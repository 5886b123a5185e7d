// Windows-1252 to Unicode and back, for the edge where text meets a toolkit.
#pragma once

#include <string_view>

#include "SysUtils.h"

namespace vcl {

// Every byte maps; the five bytes Windows-1252 leaves undefined become the
// C1 controls of the same number.
std::u16string ToUtf16(std::string_view text);

// Characters Windows-1252 lacks, a surrogate pair counted as one, become '?'.
String FromUtf16(std::u16string_view text);

}  // namespace vcl
