// The program's side of the native API: the form class, the message loop,
// message boxes, resources and the user's number format.
#include "../core/Backend.h"
#include "Win32Peers.h"
#include "Win32Text.h"

namespace vcl::backend {

namespace {

void RegisterFormClass() {
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = win32::FormProc;
    form.hInstance = GetModuleHandleW(nullptr);
    form.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = win32::kFormClass;
    if (RegisterClassExW(&form) == 0) win32::ThrowLastError();
}

// Another program can post the thread a message that only the system
// sends, with a device context or a pointer of its choosing, and the
// thread's modal loops (a message box's) would hand it on: the thread's
// hook empties each one as it is taken from the queue.
LRESULT CALLBACK DropPostedDrawing(int code, WPARAM removing, LPARAM message) {
    if (code == HC_ACTION) {
        auto& posted = *reinterpret_cast<MSG*>(message);
        if (win32::CarriesDrawing(posted.message)) posted.message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, removing, message);
}

}  // namespace

void InitializeToolkit() {
    static bool registered = false;
    if (registered) return;
    RegisterFormClass();
    if (SetWindowsHookExW(WH_GETMESSAGE, DropPostedDrawing, nullptr, GetCurrentThreadId()) == nullptr) {
        win32::ThrowLastError();
    }
    registered = true;
}

// Windows ends with the process; there is nothing to shut down.
void FinalizeToolkit() {}

char UserDecimalSeparator() {
    wchar_t separator[4] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) != 2) return '.';
    const String text = win32::FromWide(std::wstring(1, separator[0]));
    return text[0] == '?' ? '.' : text[0];
}

// The locale's separator was known at once.
void SettleDecimalSeparator() {}

std::optional<String> LoadResource(const String& name) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, win32::ToWide(name).c_str(), reinterpret_cast<LPCWSTR>(RT_RCDATA));
    if (found == nullptr) return std::nullopt;
    const HGLOBAL loaded = ::LoadResource(module, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    if (bytes == nullptr) return std::nullopt;
    return String(bytes, SizeofResource(module, found));
}

// Each form loads it at its own DPI, as its own icons; the form class has
// none, which would be two images more to load at start, never shown.
void SetApplicationIcon(const String& resourceName) {
    win32::applicationIcon = win32::ToWide(resourceName);
}

// Windows knows the program by its executable, which its installer also
// tells a running copy by: the system holds the file while it runs.
void SetApplicationId(const String&) {}
void SetApplicationName(const String&) {}

void RunUntilClosed(Peer& form) {
    auto& peer = static_cast<win32::FormPeer&>(form);
    peer.closed = false;
    ShowWindow(peer.Handle(), SW_SHOW);
    UpdateWindow(peer.Handle());
    MSG message;
    while (!peer.closed && GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives Tab its meaning.
        if (!IsDialogMessageW(peer.Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void ShowMessageBox(const String& title, const String& text, MessageKind kind) {
    struct Open {
        Open() { ++win32::messageBoxesOpen; }
        ~Open() { --win32::messageBoxesOpen; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    } open;
    MessageBoxW(GetActiveWindow(), win32::ToWide(text).c_str(), win32::ToWide(title).c_str(),
                MB_OK | (kind == MessageKind::Error ? MB_ICONERROR : 0));
}

}  // namespace vcl::backend
