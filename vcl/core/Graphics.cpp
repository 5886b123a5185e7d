#include "vcl/Graphics.h"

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

std::optional<TColor> ColorFromName(const String& Name) {
    for (const auto& [name, color] : kNamedColors) {
        if (Name == name) return color;
    }
    return std::nullopt;
}
