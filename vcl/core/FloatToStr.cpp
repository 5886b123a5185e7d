/*
 * Writes a number with at most 15 significant digits and the separator from FormatSettings, in
 * plain notation for exponents -5 to 14 and with an E otherwise.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "vcl/SysUtils.h"

TFormatSettings FormatSettings;

namespace {

constexpr int kDigits = 15;

}  // namespace

String FloatToStr(double Value) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value > 0 ? "INF" : "-INF";
    // Negative zero compares equal too, so it loses its sign.
    if (Value == 0.0) return "0";

    // Correctly rounded, half to even, from the exact binary value.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::scientific,
                      kDigits - 1);
    const String text(buffer, written.ptr);  // "-d.ddddddddddddddde+XX"
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    const bool negative = text[0] == '-';
    String digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') digits.push_back(text[i]);
    }
    // The first digit is not zero here, so at least one remains.
    digits.erase(digits.find_last_not_of('0') + 1);

    const char separator = FormatSettings.DecimalSeparator;
    String result = negative ? "-" : "";
    if (exponent >= -5 && exponent < kDigits) {
        if (exponent < 0) {
            result += '0';
            result += separator;
            // For 0.00001234 the exponent is -5: four zeros follow the separator, then 1234.
            result.append(static_cast<std::size_t>(-exponent - 1), '0');
            result += digits;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            // 1500 has the digits 15 and exponent 3, so two zeros fill up its four whole places.
            if (digits.size() < whole) digits.append(whole - digits.size(), '0');
            result += digits.substr(0, whole);
            if (digits.size() > whole) result += separator + digits.substr(whole);
        }
        return result;
    }
    // 1e15 becomes 1E15, with neither a plus sign nor a separator.
    result += digits[0];
    if (digits.size() > 1) result += separator + digits.substr(1);
    return result + 'E' + std::to_string(exponent);
}
