/*
 * Looks colours up by name, splits them into RGB, and picks text colours that can be read on their
 * background. The picking rests on ContrastRatio, which compares two luminances summed from a
 * table of linear light. DrawnTextColor decides which rule applies, and the two functions for
 * legible colours fall back to black or white.
 */
#include "vcl/Graphics.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr std::pair<const char*, TColor> kNamedColors[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clBtnFace", clBtnFace},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
};

}  // namespace

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
TRgb ColorToRgb(TColor Color) {
    return {static_cast<std::uint8_t>(Color & 0xFF), static_cast<std::uint8_t>((Color >> 8) & 0xFF),
            static_cast<std::uint8_t>((Color >> 16) & 0xFF)};
}

namespace {

// x^(1/5), for 0 < x <= 1, by Newton's method.
constexpr double FifthRoot(double x) {
    double root = 1.0;
    for (int step = 0; step < 64; ++step) {
        const double fourth = root * root * root * root;
        const double next = root - (fourth * root - x) / (5.0 * fourth);
        if (next == root) break;
        root = next;
    }
    return root;
}

// Each 8-bit sRGB level as linear light. Worked out when the program is
// compiled: the power function of the maths library would bring a quarter
// of a megabyte of it into memory, for these 256 numbers.
constexpr auto kLinearLight = [] {
    std::array<double, 256> linear{};
    for (std::size_t level = 0; level < linear.size(); ++level) {
        const double c = static_cast<double>(level) / 255.0;
        const double base = (c + 0.055) / 1.055;
        const double root = FifthRoot(base);
        // The exponent 2.4 is 2 + 2/5, hence the fifth root squared. Level 10 (c = 0.039) still
        // takes the linear branch, level 11 (0.043) the power.
        linear[level] = c <= 0.04045 ? c / 12.92 : base * base * root * root;  // base^2.4
    }
    return linear;
}();

double Luminance(TRgb Color) {
    return 0.2126 * kLinearLight[Color.Red] + 0.7152 * kLinearLight[Color.Green] + 0.0722 * kLinearLight[Color.Blue];
}

}  // namespace

// Runs from 1 for equal luminances to 1.05 / 0.05 = 21 for black and white, in either order.
double ContrastRatio(TRgb A, TRgb B) {
    const double a = Luminance(A), b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TRgb LegibleTextColor(TRgb Desktop, TRgb Background) {
    constexpr TRgb black{0, 0, 0}, white{255, 255, 255};
    if (ContrastRatio(Desktop, Background) >= ContrastRatio(black, Background)) return Desktop;
    // Stays on the desktop colour's side of the background: white on grey 128 (about 3.9) stays
    // white, but white on grey 192 (about 1.8) misses 3.0 and becomes black.
    const TRgb kept = Luminance(Desktop) <= Luminance(Background) ? black : white;
    return ContrastRatio(kept, Background) >= 3.0 ? kept : MostLegibleTextColor(Background);
}

// The two ratios multiply to 21, so the larger is at least 4.5; a tie gives black.
TRgb MostLegibleTextColor(TRgb Background) {
    constexpr TRgb black{0, 0, 0}, white{255, 255, 255};
    return ContrastRatio(black, Background) >= ContrastRatio(white, Background) ? black : white;
}

TRgb DrawnTextColor(TColor Text, TRgb TextRgb, TColor Face, TRgb FaceRgb, bool MoreContrast) {
    // Comes first, so a text colour that is no system colour is kept even when more contrast is
    // asked for.
    if (!IsSystemColor(Text)) return TextRgb;
    if (MoreContrast) return MostLegibleTextColor(FaceRgb);
    if (!IsSystemColor(Face)) return LegibleTextColor(TextRgb, FaceRgb);
    return ContrastRatio(TextRgb, FaceRgb) >= 3.0 ? TextRgb : MostLegibleTextColor(FaceRgb);
}

std::optional<TColor> ColorFromName(const String& Name) {
    for (const auto& [name, color] : kNamedColors) {
        // Case counts: "clred" finds nothing.
        if (Name == name) return color;
    }
    return std::nullopt;
}
