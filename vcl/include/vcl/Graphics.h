// Colours and fonts as the form descriptions speak of them.
#pragma once

#include <cstdint>
#include <optional>

#include "SysUtils.h"

// 0x00BBGGRR; the system colours carry the top bit and an index.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                        clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                        clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                        clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0x8000000F, clWindow = 0x80000005, clWindowText = 0x80000008;

struct TRgb {
    std::uint8_t Red, Green, Blue;
    bool operator==(const TRgb&) const = default;
};

// A system colour is the desktop's, and follows its theme: each backend
// resolves it from the toolkit when it paints.
constexpr bool IsSystemColor(TColor Color) {
    return (Color & 0x80000000u) != 0;
}

// A fixed colour as red, green and blue.
TRgb ColorToRgb(TColor Color);

// How far apart two colours read, from 1 (the same) to 21 (black on white),
// by their relative luminance as the web's accessibility guidelines define it.
double ContrastRatio(TRgb A, TRgb B);

// The colour to draw the desktop's text colour in over a background: the
// desktop's own, unless it reads worse there than the platform's default
// black would; then black or white, whichever keeps the desktop's text
// darker or lighter than the background, as the theme meant it, where that
// reads at all (3:1, the guidelines' least for any text); else the other.
TRgb LegibleTextColor(TRgb Desktop, TRgb Background);

// Black or white, whichever reads better on the background: for a user who
// asks for more contrast.
TRgb MostLegibleTextColor(TRgb Background);

// The colour a control's text is drawn in, every backend's rule: Text over
// Face, as the desktop shows them now (TextRgb, FaceRgb). A fixed text
// colour is drawn as it is; a system one over a fixed face in
// LegibleTextColor; over a system face as the desktop pairs them, unless the
// two do not read at all (under 3:1, as some themes pair a light face with
// light text), then black or white. Where the user asks for more contrast,
// a system text colour is black or white.
TRgb DrawnTextColor(TColor Text, TRgb TextRgb, TColor Face, TRgb FaceRgb, bool MoreContrast = false);

// A colour by its name in a form description, such as "clTeal".
std::optional<TColor> ColorFromName(const String& Name);

using TFontCharset = std::uint8_t;
// The native API on Windows defines these two with the same values.
#ifndef ANSI_CHARSET
inline constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1;
#endif

enum class TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
public:
    TFontStyles& Include(TFontStyle Style) {
        bits_ |= Bit(Style);
        return *this;
    }
    bool Contains(TFontStyle Style) const { return (bits_ & Bit(Style)) != 0; }
    bool operator==(const TFontStyles&) const = default;

private:
    static std::uint8_t Bit(TFontStyle Style) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(Style)); }
    std::uint8_t bits_ = 0;
};

// Height < 0 is the character height in pixels, > 0 the cell height.
struct TFont {
    String Name = "Tahoma";
    int Height = -11;
    TColor Color = clWindowText;
    TFontCharset Charset = DEFAULT_CHARSET;
    TFontStyles Style;
    bool operator==(const TFont&) const = default;
};
