#include <charconv>
#include <cmath>

#include "vcl/SysUtils.h"

TFormatSettings FormatSettings;

namespace {

// Below this magnitude, or from the largest, a number is written with an exponent.
constexpr float kSmallestFixed = 1E-5f;
constexpr float kLargestFixed = 1E15f;

}  // namespace

String FloatToStr(float Value) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value > 0 ? "INF" : "-INF";
    if (Value == 0.0f) return "0";  // never "-0"

    const float magnitude = std::fabs(Value);
    const bool fixed = magnitude >= kSmallestFixed && magnitude < kLargestFixed;
    // The shortest digits that read back as the same float; of those, the nearest.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, Value,
                                       fixed ? std::chars_format::fixed : std::chars_format::scientific);
    String text(buffer, written.ptr);  // "-d.ddde-XX" or "-ddd.ddd"

    String exponent;
    if (const std::size_t e = text.find('e'); e != String::npos) {
        const bool negative = text[e + 1] == '-';
        const std::size_t digits = text.find_first_not_of('0', e + 2);
        exponent = String("E") + (negative ? "-" : "") + text.substr(digits);
        text.erase(e);
    }
    if (const std::size_t point = text.find('.'); point != String::npos) {
        text[point] = FormatSettings.DecimalSeparator;
    }
    return text + exponent;
}
