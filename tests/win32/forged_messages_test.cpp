// Another program on the desktop can send the form any message, naming any
// window, and set any value on its windows: the form calls only its own
// controls, reads no pointer it is handed, and ends however it is closed.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

#include "../support/RowName.h"
#include "../support/WindowDriver.h"
#include <ui/Unit1.h>
#include <vcl/win32/Win32Peers.h>

namespace {

using table::PrintTo;

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class ForgedMessages : public ::testing::Test {
protected:
    void SetUp() override {
        WorkingValues = {};
        Application->Initialize();
        Application->CreateForm(Form1);
        window = std::make_unique<WindowDriver>("Form1");
        form = FindWindowW(vcl::win32::kFormClass, nullptr);
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override {
        window.reset();
        Application->Terminate();
    }

    // Nothing was clicked, and the window still calculates.
    void ExpectUntouchedAndWorking() const {
        for (const auto& [box, text] : {std::pair{"Edit1", "A"}, {"Edit2", "B"}, {"Edit3", "C"}, {"Edit4", ""}}) {
            EXPECT_EQ(window->Text(box), text);
        }
        const FormLayout described = EmbeddedLayout("TFORM1");
        EXPECT_EQ(window->FormPlace(), (Place{0, 0, described.clientWidth, described.clientHeight}));
        for (const auto& [box, text] : {std::pair{"Edit1", "1"}, {"Edit2", "-3"}, {"Edit3", "2"}}) {
            window->Type(box, text);
        }
        EXPECT_TRUE(AnswerMessages([&] { window->Click("Button1"); }).empty());
        EXPECT_EQ(window->Text("Edit4"), "2");
    }

    std::unique_ptr<WindowDriver> window;
    HWND form = nullptr;
};

TEST_F(ForgedMessages, NamingAForeignWindowCallNothing) {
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
    DestroyWindow(foreign);
    ExpectUntouchedAndWorking();
}

TEST_F(ForgedMessages, UserDataOnTheFormIsNeverFollowed) {
    SetWindowLongPtrW(form, GWLP_USERDATA, 0x10);
    const auto messages = AnswerMessages([&] {
        SendMessageW(form, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(form));
        SendMessageW(form, WM_SETFOCUS, 0, 0);
        Pump();
    });
    EXPECT_TRUE(messages.empty());
    ExpectUntouchedAndWorking();
}

// Another program asks the form to close while a box is open, as an
// installer does, by a sent and by a posted message: the form stays, whole,
// and goes on calculating once the box is answered.
TEST_F(ForgedMessages, AskedToCloseWithABoxOpenTheFormStays) {
    const auto messages = AnswerMessages([&] { window->Click("Button3"); },
                                         [&](const SeenMessage&) {
                                             SendMessageW(form, WM_CLOSE, 0, 0);
                                             PostMessageW(form, WM_CLOSE, 0, 0);
                                             MSG message;
                                             while (PeekMessageW(&message, form, WM_CLOSE, WM_CLOSE, PM_REMOVE))
                                                 DispatchMessageW(&message);
                                         });
    EXPECT_EQ(messages.size(), 1U);
    EXPECT_TRUE(IsWindowVisible(form));
    ExpectUntouchedAndWorking();
}

// A WM_DPICHANGED that another program posts: its DPIs and its rectangle.
struct DpiMessage {
    const char* name;
    int dpi;
    enum { Null, Garbage, Valid } rectangle;
};

class ForgedDpi : public ForgedMessages, public ::testing::WithParamInterface<DpiMessage> {};

// The system's DPI here stays 96: no posted message changes the window.
TEST_P(ForgedDpi, ChangesNothing) {
    const DpiMessage& test = GetParam();
    static RECT valid{0, 0, 912, 723};
    const LPARAM rectangles[] = {0, static_cast<LPARAM>(0x10), reinterpret_cast<LPARAM>(&valid)};
    PostMessageW(form, WM_DPICHANGED, MAKEWPARAM(test.dpi, test.dpi), rectangles[test.rectangle]);
    Pump();
    ExpectUntouchedAndWorking();
}

INSTANTIATE_TEST_SUITE_P(Posted, ForgedDpi,
                         ::testing::Values(DpiMessage{"NullRectangle192", 192, DpiMessage::Null},
                                           DpiMessage{"GarbageRectangle192", 192, DpiMessage::Garbage},
                                           DpiMessage{"ValidRectangle192", 192, DpiMessage::Valid},
                                           DpiMessage{"ValidRectangle96", 96, DpiMessage::Valid},
                                           DpiMessage{"GarbageRectangle96", 96, DpiMessage::Garbage},
                                           DpiMessage{"Dpi0", 0, DpiMessage::Valid},
                                           DpiMessage{"Dpi65535", 65535, DpiMessage::Garbage}),
                         RowName());

// A message that carries a device context, or a pointer to what to draw,
// as another program can post it or send it from its own thread: the
// system only ever sends these from the window's own. The context handed
// is a real one, marked: the form must neither draw on it nor set its
// colours (a number of another process's in its place ends the program).
struct DrawingMessage {
    const char* name;
    UINT message;
    const wchar_t* control;  // the class of the form's control that lParam names, or none
    LPARAM flags;            // lParam otherwise
    bool sent;               // sent from another thread, else posted
};

class ForgedDrawing : public ForgedMessages, public ::testing::WithParamInterface<DrawingMessage> {};

TEST_P(ForgedDrawing, LeavesTheContextAlone) {
    const DrawingMessage& test = GetParam();
    const LPARAM lParam = test.control != nullptr
                              ? reinterpret_cast<LPARAM>(FindWindowExW(form, nullptr, test.control, nullptr))
                              : test.flags;
    ASSERT_TRUE(test.control == nullptr || lParam != 0);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    constexpr COLORREF marker = RGB(1, 2, 3), text = RGB(4, 5, 6), back = RGB(7, 8, 9);
    SetPixel(dc, 0, 0, marker);
    SetTextColor(dc, text);
    SetBkColor(dc, back);
    const auto wParam = reinterpret_cast<WPARAM>(dc);
    if (test.sent) {
        std::atomic<bool> done = false;
        LRESULT answered = 0;
        std::thread other([&] {
            DWORD_PTR result = 0;
            answered = SendMessageTimeoutW(form, test.message, wParam, lParam, SMTO_NORMAL, 5000, &result);
            done = true;
        });
        // The call gives up by itself after 5 s; the loop waits twice that.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            Pump();
            Sleep(10);
        }
        EXPECT_TRUE(done) << "the sending thread had no answer within 10 s";
        other.join();
        ASSERT_NE(answered, 0) << "the form did not answer within 5 s";
    } else {
        PostMessageW(form, test.message, wParam, lParam);
        Pump();
    }
    EXPECT_EQ(GetPixel(dc, 0, 0), marker);
    EXPECT_EQ(GetTextColor(dc), text);
    EXPECT_EQ(GetBkColor(dc), back);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ExpectUntouchedAndWorking();
}

INSTANTIATE_TEST_SUITE_P(
    ByAnother, ForgedDrawing,
    ::testing::Values(DrawingMessage{"PostedEraseBackground", WM_ERASEBKGND, nullptr, 0, false},
                      DrawingMessage{"PostedPrint", WM_PRINT, nullptr, PRF_ERASEBKGND | PRF_CLIENT, false},
                      DrawingMessage{"PostedPrintClient", WM_PRINTCLIENT, nullptr, PRF_ERASEBKGND | PRF_CLIENT, false},
                      DrawingMessage{"PostedEditColours", WM_CTLCOLOREDIT, L"EDIT", 0, false},
                      DrawingMessage{"PostedLabelColours", WM_CTLCOLORSTATIC, L"STATIC", 0, false},
                      DrawingMessage{"PostedButtonColours", WM_CTLCOLORBTN, L"BUTTON", 0, false},
                      DrawingMessage{"PostedDrawItem", WM_DRAWITEM, nullptr, 0x41414140, false},
                      DrawingMessage{"SentEraseBackground", WM_ERASEBKGND, nullptr, 0, true},
                      DrawingMessage{"SentPrint", WM_PRINT, nullptr, PRF_ERASEBKGND | PRF_CLIENT, true},
                      DrawingMessage{"SentEditColours", WM_CTLCOLOREDIT, L"EDIT", 0, true},
                      DrawingMessage{"SentLabelColours", WM_CTLCOLORSTATIC, L"STATIC", 0, true}),
    RowName());

// Another program closes the window, as installers do: the event loop ends.
struct Closing {
    const char* name;
    void (*close)(HWND form);
};

class ClosingTest : public ::testing::TestWithParam<Closing> {};

TEST_P(ClosingTest, EndsTheEventLoop) {
    Application->Initialize();
    Application->CreateForm(Form1);
    const HWND form = FindWindowW(vcl::win32::kFormClass, nullptr);
    ASSERT_NE(form, nullptr);
    // From another thread, as from another program, once the loop has shown
    // the form, or after 10 s in any case.
    std::atomic<bool> shown = false;
    std::thread other([form, close = GetParam().close, &shown] {
        for (int waited = 0; !(shown = IsWindowVisible(form) != FALSE) && waited < 10000; waited += 10) Sleep(10);
        close(form);
    });
    Application->Run();  // the test's time limit fails it if the loop never ends
    other.join();
    EXPECT_TRUE(shown) << "the form was not shown within 10 s";
    EXPECT_EQ(Form1, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, ClosingTest,
    ::testing::Values(Closing{"SentClose", [](HWND form) { SendMessageW(form, WM_CLOSE, 0, 0); }},
                      Closing{"PostedClose", [](HWND form) { PostMessageW(form, WM_CLOSE, 0, 0); }},
                      Closing{"SystemMenuClose", [](HWND form) { PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0); }},
                      Closing{"SessionEnds",
                              [](HWND form) { SendMessageW(form, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF); }}),
    RowName());

}  // namespace
