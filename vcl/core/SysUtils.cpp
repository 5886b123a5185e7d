#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

// Header-only, so that every backend, the browser's too, writes the same digits.
#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include "Backend.h"
#include "vcl/SysUtils.h"

TFormatSettings FormatSettings;

namespace {

// Below this magnitude, or from the largest, a number is written with an exponent.
constexpr float kSmallestFixed = 1E-5f;
constexpr float kLargestFixed = 1E15f;

// The shortest digits that read back as the same float (of those, the
// nearest), without leading or trailing zeros, and the power of ten of the
// first: 0.0125 is {"125", -2}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal Shortest(float magnitude) {
    // {fmt}'s shortest form, "0.0125", "125" or "1.25e-07", taken apart.
    const std::string text = fmt::format("{}", magnitude);
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits = mantissa.substr(0, point) + mantissa.substr(std::min(point + 1, mantissa.size()));
    const std::size_t first = digits.find_first_not_of('0');
    int exponent = (e == std::string::npos ? 0 : std::stoi(text.substr(e + 1))) + static_cast<int>(point) - 1 -
                   static_cast<int>(first);
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

// "ddd.ddd": a whole number as all its digits, which it has exactly below
// 1E15; else the shortest digits around the point.
std::string Fixed(float magnitude) {
    if (std::floor(magnitude) == magnitude) return std::to_string(static_cast<std::uint64_t>(magnitude));
    const auto [digits, exponent] = Shortest(magnitude);
    std::string text;
    if (exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        text.append(digits, 0, whole).append(1, '.').append(digits, whole);
    }
    return text;
}

// "d.dddE-X": the shortest digits, and the exponent without leading zeros.
std::string Scientific(float magnitude) {
    const auto [digits, exponent] = Shortest(magnitude);
    std::string text(1, digits[0]);
    if (digits.size() > 1) text.append(1, '.').append(digits, 1);
    return text.append(1, 'E').append(std::to_string(exponent));
}

}  // namespace

String FloatToStr(float Value) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value > 0 ? "INF" : "-INF";
    if (Value == 0.0f) return "0";  // never "-0"

    const float magnitude = std::fabs(Value);
    String text = magnitude >= kSmallestFixed && magnitude < kLargestFixed ? Fixed(magnitude) : Scientific(magnitude);
    if (const std::size_t point = text.find('.'); point != String::npos) {
        vcl::backend::SettleDecimalSeparator();
        text[point] = FormatSettings.DecimalSeparator;
    }
    if (Value < 0) text.insert(0, 1, '-');
    return text;
}
