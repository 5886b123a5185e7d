// Run by ctest under several locales, each with the separator it should give.
#include <gtest/gtest.h>

#include <cstdlib>

#include "vcl/Vcl.h"

namespace {

TEST(Initialize, ReadsTheDecimalSeparatorOfTheUsersLocale) {
    const char* expected = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
    ASSERT_NE(expected, nullptr);
    Application->Initialize();
    EXPECT_EQ(FormatSettings.DecimalSeparator, expected[0]);
    EXPECT_EQ(FloatToStr(0.5), String("0") + expected[0] + "5");
    Application->Terminate();
}

}  // namespace
