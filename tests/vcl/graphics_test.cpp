// Contrast, and the colour that the desktop's text takes on a fixed background.
#include <gtest/gtest.h>

#include "vcl/Graphics.h"
#include "../support/RowName.h"

namespace {

// Channels run from 0 to 255 in the order red, green, blue. Teal is the fixed background, and at a
// luminance near 0.17 neither black nor white stands far out from it.
constexpr TRgb kTeal{0, 128, 128}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

TEST(Contrast, IsTheRatioOfTheGuidelines) {
    // The ratio is (lighter + 0.05) / (darker + 0.05), so black and white give 1.05 / 0.05 = 21.
    // Either argument may be the lighter: here it is the second, with white on teal the first.
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kTeal, kTeal), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kBlack, kTeal), 4.40, 0.005);
    EXPECT_NEAR(ContrastRatio(kWhite, kTeal), 4.77, 0.005);
    EXPECT_NEAR(ContrastRatio({0x2E, 0x34, 0x36}, kTeal), 2.65, 0.005);  // GNOME's Adwaita text
    // Just under the 4.5:1 that the guidelines ask of normal text.
    EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, kWhite), 4.48, 0.005);
}

struct Legible {
    const char* name;
    // Both have one type, so a row with the two swapped still compiles.
    TRgb desktop, expected;
};

class LegibleTest : public ::testing::TestWithParam<Legible> {};

// Text that reads well enough is kept; other text goes to black or white by whether it is darker
// or lighter than the teal. Adwaita's becomes black at 4.40:1, though white would give 4.77:1. The
// rows hold the limit above 3.82 and no higher than 4.45: at 4.5, Yellow would turn white.
TEST_P(LegibleTest, OnTeal) {
    EXPECT_TRUE(LegibleTextColor(GetParam().desktop, kTeal) == GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Desktops, LegibleTest,
                         ::testing::Values(Legible{"Black", kBlack, kBlack},                // the platform's own
                                           Legible{"Adwaita", {0x2E, 0x34, 0x36}, kBlack},  // 2.65:1, dark
                                           Legible{"Breeze", {0x23, 0x26, 0x27}, kBlack},   // 3.19:1, dark
                                           Legible{
                                               "BreezeDark", {0xFC, 0xFC, 0xFC}, {0xFC, 0xFC, 0xFC}},  // 4.65:1, kept
                                           Legible{"LightGrey", {0xE6, 0xE6, 0xE6}, kWhite},           // 3.82:1, light
                                           Legible{"Yellow", {0xFF, 0xFF, 0}, {0xFF, 0xFF, 0}},        // 4.45:1, kept
                                           Legible{"MidGrey", {0x80, 0x80, 0x80}, kWhite}),  // lighter than teal
                         RowName());

// A theme whose text and face are both light, as WebKit's dark buttons are
// (white on rgb(192, 192, 192), 1.8:1): its sense cannot read, so the other.
TEST(Legible, TakesTheOtherWhereTheThemesSenseCannotRead) {
    EXPECT_TRUE(LegibleTextColor(kWhite, {192, 192, 192}) == kBlack);
    // White, the lighter choice, would reach only 1.8:1 here, against about 11.5:1 for black.
    EXPECT_TRUE(LegibleTextColor({0xF0, 0xF0, 0xF0}, {0xC0, 0xC0, 0xC0}) == kBlack);
}

TEST(Legible, MostLegibleIsTheBetterOfBlackAndWhite) {
    EXPECT_TRUE(MostLegibleTextColor(kTeal) == kWhite);  // 4.77:1 against black's 4.40:1
    EXPECT_TRUE(MostLegibleTextColor({192, 192, 192}) == kBlack);
}

// The one rule every backend draws a control's text by.
struct Drawn {
    const char* name;
    TColor text;
    // The colour that the symbolic one stands for, given by the row so that no result hangs on the
    // running desktop's theme.
    TRgb textRgb;
    TColor face;
    TRgb faceRgb;
    bool moreContrast;
    TRgb expected;
};

class DrawnTest : public ::testing::TestWithParam<Drawn> {};

// A fixed text colour comes back unchanged, even red on teal at about 1.2:1. A system colour is
// replaced only where it reads poorly, unless more contrast is asked for: then Adwaita's text on
// its own face, already about 11.6:1, still becomes black, and on teal it becomes white instead of
// black.
TEST_P(DrawnTest, Text) {
    const Drawn& row = GetParam();
    EXPECT_TRUE(DrawnTextColor(row.text, row.textRgb, row.face, row.faceRgb, row.moreContrast) == row.expected);
}

constexpr TRgb kAdwaitaText{0x2E, 0x34, 0x36}, kAdwaitaFace{0xF6, 0xF5, 0xF4}, kRed{0xFF, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Pairs, DrawnTest,
    ::testing::Values(
        Drawn{"FixedText", clRed, kRed, clTeal, kTeal, false, kRed},
        Drawn{"FixedTextWithMoreContrast", clRed, kRed, clBtnFace, kAdwaitaFace, true, kRed},
        Drawn{"SystemTextOnTheTeal", clWindowText, kAdwaitaText, clTeal, kTeal, false, kBlack},
        Drawn{"TheThemesOwnPair", clWindowText, kAdwaitaText, clBtnFace, kAdwaitaFace, false, kAdwaitaText},
        Drawn{"APairThatCannotRead", clWindowText, kWhite, clBtnFace, {192, 192, 192}, false, kBlack},
        Drawn{"MoreContrastOnTheTeal", clWindowText, kAdwaitaText, clTeal, kTeal, true, kWhite},
        Drawn{"MoreContrastOnTheThemesFace", clWindowText, kAdwaitaText, clBtnFace, kAdwaitaFace, true, kBlack}),
    RowName());

}  // namespace
