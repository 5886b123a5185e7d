#include "vcl/Graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::pair<const char*, TColor> kNamedColors[] = {
    {"clBlack", clBlack},   {"clMaroon", clMaroon},   {"clGreen", clGreen},
    {"clOlive", clOlive},   {"clNavy", clNavy},       {"clPurple", clPurple},
    {"clTeal", clTeal},     {"clGray", clGray},       {"clSilver", clSilver},
    {"clRed", clRed},       {"clLime", clLime},       {"clYellow", clYellow},
    {"clBlue", clBlue},     {"clFuchsia", clFuchsia}, {"clAqua", clAqua},
    {"clWhite", clWhite},   {"clBtnFace", clBtnFace}, {"clWindow", clWindow},
    {"clWindowText", clWindowText},
};

}  // namespace

TRgb ColorToRgb(TColor Color) {
    return {static_cast<std::uint8_t>(Color & 0xFF), static_cast<std::uint8_t>((Color >> 8) & 0xFF),
            static_cast<std::uint8_t>((Color >> 16) & 0xFF)};
}

namespace {

double Luminance(TRgb Color) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Color.Red) + 0.7152 * linear(Color.Green) + 0.0722 * linear(Color.Blue);
}

}  // namespace

double ContrastRatio(TRgb A, TRgb B) {
    const double a = Luminance(A), b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TRgb LegibleTextColor(TRgb Desktop, TRgb Background) {
    constexpr TRgb black{0, 0, 0}, white{255, 255, 255};
    if (ContrastRatio(Desktop, Background) >= ContrastRatio(black, Background)) return Desktop;
    return Luminance(Desktop) <= Luminance(Background) ? black : white;
}

std::optional<TColor> ColorFromName(const String& Name) {
    for (const auto& [name, color] : kNamedColors) {
        if (Name == name) return color;
    }
    return std::nullopt;
}
