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
    std::string text(buffer, written.ptr);
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        const std::string sign = text[e + 1] == '-' ? "-" : "";
        text = text.substr(0, e) + "E" + sign + text.substr(text.find_first_not_of('0', e + 2));
    }
    return text;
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

// The same texts from every build, on every backend: a digest of the texts
// of a million floats, whose bits std::mt19937 gives the same everywhere.
// A deliberate change of the layout changes it, and must change it here too.
TEST_F(FloatToStrTest, WritesTheSameTextsInEveryBuild) {
    std::mt19937 random(20261224);
    std::uint64_t digest = 14695981039346656037u;  // FNV-1a
    for (int i = 0; i < 1000000; ++i) {
        const std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        for (const char c : FloatToStr(value) + ' ') {
            digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211u;
        }
    }
    EXPECT_EQ(digest, 15160071381772565107u);
}

}  // namespace
