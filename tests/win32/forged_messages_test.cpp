// Another program on the desktop can send the form any message, naming any
// window: the form calls only its own controls, and ignores the rest.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include "../support/WindowDriver.h"
#include <ui/Unit1.h>
#include <vcl/win32/Win32Peers.h>

namespace {

TEST(ForgedMessages, NamingAForeignWindowCallNothing) {
    Application->Initialize();
    Application->CreateForm(Form1);
    WindowDriver window("Form1");
    const HWND form = FindWindowW(vcl::win32::kFormClass, nullptr);
    ASSERT_NE(form, nullptr);

    // A window of someone else's, whose user data points where they like.
    const HWND foreign = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(foreign, nullptr);
    SetWindowLongPtrW(foreign, GWLP_USERDATA, 0x41414140);

    const auto messages = AnswerMessages([&] {
        const HDC dc = GetDC(foreign);
        for (int id = 0; id < 256; ++id) {
            SendMessageW(form, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(foreign));
            SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(foreign));
        }
        ReleaseDC(foreign, dc);
    });
    EXPECT_TRUE(messages.empty());
    for (const auto& [box, text] : {std::pair{"Edit1", "A"}, {"Edit2", "B"}, {"Edit3", "C"}, {"Edit4", ""}}) {
        EXPECT_EQ(window.Text(box), text);
    }
    DestroyWindow(foreign);
    Application->Terminate();
}

}  // namespace
