// Windows-1252 text at the toolkit edge, and the text of numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "vcl/Cp1252.h"
#include "vcl/SysUtils.h"
#include "../support/RowName.h"

namespace {

using table::PrintTo;

TEST(Cp1252, EveryByteGoesToUnicodeAndBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const String text(1, static_cast<char>(byte));
        EXPECT_EQ(vcl::FromUtf16(vcl::ToUtf16(text)), text) << byte;
    }
}

struct Encoded {
    const char* name;
    String bytes;
    std::u16string unicode;
};

class Cp1252Test : public ::testing::TestWithParam<Encoded> {};

TEST_P(Cp1252Test, GoesToUnicodeAndBack) {
    EXPECT_EQ(vcl::ToUtf16(GetParam().bytes), GetParam().unicode);
    EXPECT_EQ(vcl::FromUtf16(GetParam().unicode), GetParam().bytes);
}

const Encoded kEncoded[] = {
    {"Caption", "Equa\xE7\xE3o do 2\xBA Grau", u"Equação do 2º Grau"},
    {"WindowTexts", "X\xB2 + Instru\xE7\xF5\x65s S\xF3", u"X² + Instruções Só"},
    {"AboveLatin1", "\x80\x8A\x9F", u"\u20AC\u0160\u0178"},
    {"Undefined", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},  // C1 controls
    {"Latin1", "\xA0\xFF", u"\u00A0\u00FF"},
    {"LineBreak", "a\nb", u"a\nb"},
};

INSTANTIATE_TEST_SUITE_P(Texts, Cp1252Test, ::testing::ValuesIn(kEncoded), RowName());

TEST(Cp1252, CharactersItLacksBecomeQuestionMarks) {
    EXPECT_EQ(vcl::FromUtf16(u"\u0100\u4E2D x \u0080"), "?? x ?");
    EXPECT_EQ(vcl::FromUtf16(u"a\U0001F600b"), "a?b");  // one character, two code units
    EXPECT_EQ(vcl::FromUtf16(u"\xD800"), "?");          // a lone surrogate
}

class FloatToStrTest : public ::testing::Test {
protected:
    void TearDown() override { FormatSettings.DecimalSeparator = '.'; }
};

struct Shortest {
    const char* name;
    float value;
    const char* text;
};

void PrintTo(const Shortest& test, std::ostream* out) {
    *out << test.text;
}

class FloatToStrTableTest : public FloatToStrTest, public ::testing::WithParamInterface<Shortest> {};

TEST_P(FloatToStrTableTest, GivesTheShortestText) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

const Shortest kShortest[] = {
    {"Two", 2.0f, "2"},
    {"MinusOne", -1.0f, "-1"},
    {"Zero", 0.0f, "0"},
    {"MinusZero", -0.0f, "0"},
    {"RootOfTwo", std::sqrt(2.0f), "1.4142135"},
    {"MinusAFifth", -0.2f, "-0.2"},
    {"RootOfThreeOneMinusOne", 0.4342585504055023193359375f, "0.43425855"},  // the roots of 3, 1, -1
    {"OtherRootOfThreeOneMinusOne", -0.767591893672943115234375f, "-0.7675919"},
    {"NineDigits", 10.0067215f, "10.0067215"},  // all nine digits
    {"TwoToThe24", 16777216.0f, "16777216"},
    {"TwoToThe31", 2147483648.0f, "2147483648"},
    {"InverseOfLargestInteger", 1.0f / 2147483647.0f, "4.656613E-10"},
    {"MinusTenToTheMinus5", -1e-5f, "-0.00001"},
    {"BelowTenToTheMinus5", std::nextafter(1e-5f, 0.0f), "9.999999E-6"},
    {"AboveTenToTheMinus5", std::nextafter(1e-5f, 1.0f), "0.000010000001"},
    {"BelowTenToThe15", std::nextafter(1e15f, 0.0f), "999999919882240"},
    {"TenToThe15", 1e15f, "1E15"},
    {"MinusOnePointFiveE20", -1.5e20f, "-1.5E20"},
    {"SmallestSubnormal", 1e-45f, "1E-45"},
    {"Largest", std::numeric_limits<float>::max(), "3.4028235E38"},
    {"Infinity", std::numeric_limits<float>::infinity(), "INF"},
    {"MinusInfinity", -std::numeric_limits<float>::infinity(), "-INF"},
    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), "NAN"},
};

INSTANTIATE_TEST_SUITE_P(Values, FloatToStrTableTest, ::testing::ValuesIn(kShortest), RowName());

TEST_F(FloatToStrTest, UsesTheDecimalSeparatorOfTheSettings) {
    FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(std::sqrt(2.0f)), "1,4142135");
    EXPECT_EQ(FloatToStr(-1.5e20f), "-1,5E20");
    EXPECT_EQ(FloatToStr(1.0f / 2147483647.0f), "4,656613E-10");
    EXPECT_EQ(FloatToStr(2.0f), "2");
}

// Significant digits of a text: the mantissa's, without leading zeros.
std::size_t SignificantDigits(const std::string& text) {
    const std::string mantissa = text.substr(0, text.find('E'));
    std::string digits;
    for (const char c : mantissa) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
}

// Every text reads back as the same float, and one digit fewer could not.
TEST_F(FloatToStrTest, IsTheShortestTextThatReadsBack) {
    std::mt19937 random(20261222);
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0.0f) continue;
        const std::string text = FloatToStr(value);
        ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;

        const std::size_t digits = SignificantDigits(text);
        // A whole number in fixed notation needs all its digits.
        const bool whole = text.find_first_of(".E") == std::string::npos;
        if (digits < 2 || whole) continue;
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*e", static_cast<int>(digits) - 2, static_cast<double>(value));
        ASSERT_NE(std::strtof(shorter, nullptr), value) << text << " could be " << shorter;
    }
}

// A text in the C library's or the standard library's scientific form,
// "1.25e-07", as FloatToStr writes it: "1.25E-7".
std::string WithExponentAsWritten(std::string text) {
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        const std::string sign = text[e + 1] == '-' ? "-" : "";
        text = text.substr(0, e) + "E" + sign + text.substr(text.find_first_not_of('0', e + 2));
    }
    return text;
}

// The text that the standard library's shortest conversion gives, in
// FloatToStr's layout, where the library can convert floats: FloatToStr
// writes its own digits, the same on every backend, and they must be these.
#ifdef __cpp_lib_to_chars
std::string StandardText(float value) {
    const float magnitude = std::fabs(value);
    const bool fixed = magnitude >= 1E-5f && magnitude < 1E15f;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       fixed ? std::chars_format::fixed : std::chars_format::scientific);
    return WithExponentAsWritten(std::string(buffer, written.ptr));
}
#endif

TEST_F(FloatToStrTest, WritesWhatTheStandardLibraryWrites) {
#ifdef __cpp_lib_to_chars
    std::mt19937 random(20261224);
    const auto check = [](float value) {
        if (std::isfinite(value) && value != 0.0f) {
            ASSERT_EQ(FloatToStr(value), StandardText(value));
        }
    };
    for (int i = 0; i < 1000000; ++i) {
        const std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        check(value);
    }
    // Where the layout changes, and the whole numbers that floats hold exactly or not.
    for (float edge : {1E-5f, 1E15f, 16777216.0f, 1.0f, 0.1f}) {
        float below = edge, above = edge;
        for (int i = 0; i < 1000; ++i) {
            check(below = std::nextafter(below, 0.0f));
            check(above = std::nextafter(above, 1E38f));
        }
    }
#else
    GTEST_SKIP() << "this standard library cannot write floats; the table and the round trip still hold";
#endif
}

// The nearest decimal of `digits` significant digits that reads back as
// `value`, as "MANTISSAePOWER" ("12345e-3"), if one does. Only two can: the
// nearest of all, or the nearest on the value's other side, which is within
// reach where the floats below a power of two are closer than those above.
std::optional<std::string> NearestThatReadsBack(float value, int digits) {
    char nearest[64];
    std::snprintf(nearest, sizeof nearest, "%.*e", digits - 1, static_cast<double>(value));
    std::string mantissa(nearest, std::strchr(nearest, 'e'));
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const long long m = std::stoll(mantissa);
    const int power = std::atoi(std::strchr(nearest, 'e') + 1) - (digits - 1);
    const long long other = std::strtod(nearest, nullptr) < value ? m + 1 : m - 1;
    for (const long long candidate : {m, other}) {
        const std::string decimal = std::to_string(candidate) + 'e' + std::to_string(power);
        if (std::strtof(decimal.c_str(), nullptr) == value) return decimal;
    }
    return std::nullopt;
}

// What FloatToStr must write for a positive finite value, by the C
// library's conversions alone: a whole number in fixed notation with all
// its digits, else the nearest of the shortest decimals that read back,
// looked for from `fewest` digits on. Where none of fewer digits reads
// back, starting at fewest - 1 is enough: a shorter one that did would
// also be one of fewest - 1 digits, with zeros after it.
std::string ExpectedText(float value, int fewest) {
    char text[64];
    const bool fixed = value >= 1E-5f && value < 1E15f;
    if (fixed && std::floor(value) == value) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    std::optional<std::string> decimal;
    // Nine digits tell every two floats apart.
    for (int digits = fewest; digits <= 9 && !decimal; ++digits) decimal = NearestThatReadsBack(value, digits);
    if (!decimal) return "(none of up to nine digits reads back)";
    const double exact = std::strtod(decimal->c_str(), nullptr);
    if (fixed) {
        const int power = std::atoi(decimal->c_str() + decimal->find('e') + 1);
        std::snprintf(text, sizeof text, "%.*f", std::max(0, -power), exact);
        return text;
    }
    std::snprintf(text, sizeof text, "%.*e", static_cast<int>(decimal->find('e')) - 1, exact);
    return WithExponentAsWritten(text);
}

// The same texts from every build, on every backend, checked by the C
// library that each has, and the first that differs named: a million
// floats, whose bits std::mt19937 gives the same everywhere, and each power
// of two with its neighbours, where the floats below are closer together.
TEST_F(FloatToStrTest, WritesTheSameTextsInEveryBuild) {
    const auto check = [](std::uint32_t bits) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0.0f) return;
        const std::string text = FloatToStr(value);
        const std::string magnitude = text.substr(text[0] == '-');
        const int fewest = std::max(1, static_cast<int>(SignificantDigits(magnitude)) - 1);
        if (magnitude == ExpectedText(std::fabs(value), fewest)) return;
        FAIL() << "the float of bits 0x" << std::hex << bits << ": FloatToStr wrote " << text << ", not "
               << (value < 0 ? "-" : "") << ExpectedText(std::fabs(value), 1);
    };
    std::mt19937 random(20261224);
    for (int i = 0; i < 1000000 && !HasFailure(); ++i) check(random());
    for (std::uint32_t power = 1u << 23; power < 0x7F800000u && !HasFailure(); power += 1u << 23) {
        for (const std::uint32_t bits : {power - 1, power, power + 1}) check(bits);
    }
}

}  // namespace
