// Another program on the desktop can send the form any message, naming any
// window, and set any value on its windows: the form calls only its own
// controls, reads no pointer it is handed, and ends however it is closed.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <thread>

#include "../support/RowName.h"
#include "../support/WindowDriver.h"
#include <ui/Unit1.h>
#include <vcl/win32/Win32Peers.h>

namespace {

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

// A WM_DPICHANGED that another program posts: its DPIs and its rectangle.
struct DpiMessage {
    const char* name;
    int dpi;
    enum { Null, Garbage, Valid } rectangle;
};

void PrintTo(const DpiMessage& message, std::ostream* out) {
    *out << message.name;
}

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

// Another program closes the window, as installers do: the event loop ends.
struct Closing {
    const char* name;
    void (*close)(HWND form);
};

void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.name;
}

class ClosingTest : public ::testing::TestWithParam<Closing> {};

TEST_P(ClosingTest, EndsTheEventLoop) {
    Application->Initialize();
    Application->CreateForm(Form1);
    const HWND form = FindWindowW(vcl::win32::kFormClass, nullptr);
    ASSERT_NE(form, nullptr);
    // From another thread, as from another program, once the loop runs.
    std::thread other([form, close = GetParam().close] {
        while (!IsWindowVisible(form)) Sleep(10);
        close(form);
    });
    Application->Run();  // the test's time limit fails it if the loop never ends
    other.join();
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
