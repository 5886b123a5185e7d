// The window at its monitor's DPI: the client area, every control's place
// and size and every font's height are the description's, at 96 DPI,
// scaled by DPI / 96, but for labels, which grow to fit their captions. Its
// own ctest entries run it again in prefixes set to 144 and 192 DPI, and
// say so in RAIZES_EXPECT_DPI.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../support/WindowDriver.h"
#include <ui/Unit1.h>

namespace {

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

TEST(Dpi, TheWindowIsScaledToTheMonitor) {
    Application->Initialize();
    Application->CreateForm(Form1);
    WindowDriver window("Form1");
    const int dpi = SystemDpi();
    if (const char* expected = std::getenv("RAIZES_EXPECT_DPI")) {
        ASSERT_EQ(dpi, std::atoi(expected));
    }
    const auto scaled = [&](int length) { return MulDiv(length, dpi, 96); };

    const FormLayout described = EmbeddedLayout("TFORM1");
    EXPECT_EQ(window.FormPlace().width, scaled(described.clientWidth));
    EXPECT_EQ(window.FormPlace().height, scaled(described.clientHeight));
    ASSERT_FALSE(described.controls.empty());
    for (const auto& [name, place] : described.controls) {
        SCOPED_TRACE(name);
        const Place expected{scaled(place.left), scaled(place.top), scaled(place.width), scaled(place.height)};
        const Place seen = window.ControlPlace(name);
        if (name.starts_with("Label")) {
            // A label grows to the right and down to fit its caption, which
            // need not scale exactly with the DPI.
            EXPECT_EQ(seen.left, expected.left);
            EXPECT_EQ(seen.top, expected.top);
            EXPECT_GE(seen.width, expected.width);
            EXPECT_GE(seen.height, expected.height);
            EXPECT_LE(window.CaptionWidth(name), seen.width);
        } else {
            EXPECT_EQ(seen, expected);
        }
        EXPECT_EQ(window.Font(name).height, scaled(11));
    }
    // The title bar's and the task bar's icons, drawn at this DPI.
    const HWND form = FindWindowW(L"VclForm", nullptr);
    const auto iconWidth = [&](WPARAM kind) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(form, WM_GETICON, kind, 0));
        ICONINFO info{};
        if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return static_cast<int>(bitmap.bmWidth);
    };
    EXPECT_EQ(iconWidth(ICON_BIG), scaled(32));
    EXPECT_EQ(iconWidth(ICON_SMALL), scaled(16));
    Application->Terminate();
}

}  // namespace
