// Windows-1252 text at the toolkit edge, and the text of numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vcl/Cp1252.h"
#include "vcl/SysUtils.h"

namespace {

TEST(Cp1252, EveryByteGoesToUnicodeAndBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const String text(1, static_cast<char>(byte));
        EXPECT_EQ(vcl::FromUtf16(vcl::ToUtf16(text)), text) << byte;
    }
}

TEST(Cp1252, Table) {
    const struct {
        String bytes;
        std::u16string unicode;
    } cases[] = {
        {"Equa\xE7\xE3o do 2\xBA Grau", u"Equação do 2º Grau"},
        {"X\xB2 + Instru\xE7\xF5\x65s S\xF3", u"X² + Instruções Só"},
        {"\x80\x8A\x9F", u"\u20AC\u0160\u0178"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},  // undefined: C1 controls
        {"\xA0\xFF", u"\u00A0\u00FF"},
        {"a\nb", u"a\nb"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(vcl::ToUtf16(test.bytes), test.unicode);
        EXPECT_EQ(vcl::FromUtf16(test.unicode), test.bytes);
    }
}

TEST(Cp1252, CharactersItLacksBecomeQuestionMarks) {
    EXPECT_EQ(vcl::FromUtf16(u"\u0100\u4E2D x \u0080"), "?? x ?");
    EXPECT_EQ(vcl::FromUtf16(u"a\U0001F600b"), "a?b");  // one character, two code units
    EXPECT_EQ(vcl::FromUtf16(u"\xD800"), "?");          // a lone surrogate
}

class FloatToStrTest : public ::testing::Test {
protected:
    void TearDown() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_F(FloatToStrTest, Table) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.0f, "2"},
        {-1.0f, "-1"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1f, "0.100000001490116"},
        {1.0f / 3.0f, "0.333333343267441"},
        {1e-5f, "9.99999974737875E-6"},
        {1e-4f, "0.0000999999974737875"},
        {0.00001, "0.00001"},
        {2147483648.0, "2147483648"},
        {1.5e20f, "1.50000003006132E20"},
        {1.41421353816986083984375f, "1.41421353816986"},
        {-0.767591893672943115234375f, "-0.767591893672943"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1234567890123445.0, "1.23456789012344E15"},  // a tie goes to even
        {1234567890123455.0, "1.23456789012346E15"},
        {0.5, "0.5"},
        {1e-45f, "1.40129846432482E-45"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {2.5e-6, "2.5E-6"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(FloatToStr(test.value), test.text) << test.text;
    }
}

TEST_F(FloatToStrTest, UsesTheDecimalSeparatorOfTheSettings) {
    FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    EXPECT_EQ(FloatToStr(-1.5e20f), "-1,50000003006132E20");
    EXPECT_EQ(FloatToStr(1e-4f), "0,0000999999974737875");
    EXPECT_EQ(FloatToStr(2.0), "2");
}

}  // namespace
