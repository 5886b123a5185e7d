/*
 * Drives the program's windows from inside its own process through the Win32 API. The constructor
 * finds one visible top-level window of the calling thread by the name in a window property, and
 * the methods then look up each control by the same property at every call. Most actions are sent
 * straight to a window, while keys pass through the dialog manager first, as in a message loop. A
 * modal box blocks the code that opened it, so a thread timer answers it from within the box's own
 * loop, with state shared through variables at namespace scope. The calls belong on the thread
 * that owns the windows.
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <initguid.h>
#include <oleacc.h>

#include <functional>
#include <stdexcept>

#include "../WindowDriver.h"
#include "vcl/win32/Win32Peers.h"  // the property that holds each window's component name

namespace {

// UTF-8 never takes fewer bytes than UTF-16 takes units, so text.size() units are room enough: "º"
// is two bytes and becomes one unit. The second resize cuts the string to the count really
// written.
std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

std::string Utf8(const std::wstring& text) {
    // One UTF-16 unit needs at most three bytes, and a surrogate pair needs four for its two
    // units, so three times the length holds any text before the cut.
    std::string utf8(text.size() * 3, '\0');
    utf8.resize(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                     utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
    return utf8;
}

std::string WindowText(HWND window) {
    // The reported length leaves out the terminator, which GetWindowTextW writes as well; the
    // extra place is for it, and the resize below drops it again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

// The component name the layer keeps on each native window.
std::string NameOf(HWND window) {
    // The property holds a global atom, not a pointer to text. A window without the property gives
    // atom 0, which becomes an empty name.
    const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(window, vcl::win32::kNameProperty)));
    wchar_t name[256] = {};
    return atom == 0 ? "" : Utf8(std::wstring(name, GlobalGetAtomNameW(atom, name, 256)));
}

using WindowVisitor = std::function<void(HWND)>;

// A C callback has no captures, so the visitor's address travels in the LPARAM. TRUE keeps the
// enumeration going: a visitor cannot stop it early.
BOOL CALLBACK VisitWindow(HWND window, LPARAM visitor) {
    (*reinterpret_cast<const WindowVisitor*>(visitor))(window);
    return TRUE;
}

void ForEachThreadWindow(const WindowVisitor& visit) {
    EnumThreadWindows(GetCurrentThreadId(), VisitWindow, reinterpret_cast<LPARAM>(&visit));
}

// Reaches children of children too, so a control is found however deeply it is nested.
void ForEachChildWindow(HWND parent, const WindowVisitor& visit) {
    EnumChildWindows(parent, VisitWindow, reinterpret_cast<LPARAM>(&visit));
}

void Pump() {
    MSG message;
    // Handles what is waiting and returns once the queue is empty; it never blocks for a message
    // to come.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

struct WindowDriver::Native {
    HWND window = nullptr;

    HWND Find(const std::string& name) const {
        HWND found = nullptr;
        ForEachChildWindow(window, [&](HWND child) {
            // The enumeration runs on after a match, so of two children with one name the last
            // visited is returned.
            if (NameOf(child) == name) found = child;
        });
        // A wrong name ends the test here instead of passing a null handle on to the API, where it
        // would look like an odd result.
        if (found == nullptr) throw std::runtime_error("no control " + name);
        return found;
    }
};

WindowDriver::WindowDriver(const std::string& formName) : native_(std::make_unique<Native>()) {
    Pump();
    ForEachThreadWindow([&](HWND window) {
        // A hidden window of the same name is passed over, so the form must already be shown when
        // the driver is made.
        if (NameOf(window) == formName && IsWindowVisible(window)) native_->window = window;
    });
    if (native_->window == nullptr) throw std::runtime_error("no window " + formName);
    // Keys are later addressed to whatever GetFocus returns, so the form is made the active window
    // first, and the messages that follow from it are handled before the test goes on.
    SetForegroundWindow(native_->window);
    Pump();
}

// Defined here because unique_ptr needs the complete Native to delete it.
WindowDriver::~WindowDriver() = default;

std::string WindowDriver::Caption() const {
    return WindowText(native_->window);
}

// Position and size come from different rectangles: left and top are the outer frame's on the
// screen, width and height the client area's. A client rectangle starts at 0, 0, so its right and
// bottom are the size.
Place WindowDriver::FormPlace() const {
    RECT frame, client;
    GetWindowRect(native_->window, &frame);
    GetClientRect(native_->window, &client);
    return {frame.left, frame.top, client.right, client.bottom};
}

Rgb WindowDriver::FormColour() const {
    // GetPixel reads what has been painted, so the window is redrawn at once, not at the next
    // WM_PAINT.
    RedrawWindow(native_->window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
    const HDC dc = GetDC(native_->window);
    const COLORREF colour = GetPixel(dc, 2, 2);
    ReleaseDC(native_->window, dc);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

bool WindowDriver::HasIcon() const {
    return SendMessageW(native_->window, WM_GETICON, ICON_BIG, 0) != 0;
}

void WindowDriver::ResizeClient(int width, int height) const {
    RECT frame{0, 0, width, height};
    // The rectangle grows outwards from the client area, so left and top can turn negative. With
    // borders of 8, a client width of 640 gives -8 to 648, an outer width of 656; hence the
    // differences below. FALSE says the window has no menu.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(native_->window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(native_->window, GWL_EXSTYLE)));
    SetWindowPos(native_->window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    Pump();
}

// Posted, not sent: the caller goes on at once, and the window closes when the message loop next
// runs.
void WindowDriver::Close() const {
    PostMessageW(native_->window, WM_CLOSE, 0, 0);
}

Place WindowDriver::ControlPlace(const std::string& control) const {
    const HWND handle = native_->Find(control);
    RECT rect;
    GetWindowRect(handle, &rect);
    // Converts both corners from screen coordinates to the form's client area, so the form's own
    // position drops out.
    MapWindowPoints(HWND_DESKTOP, native_->window, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool WindowDriver::IsVisible(const std::string& control) const {
    return IsWindowVisible(native_->Find(control));
}

std::string WindowDriver::Text(const std::string& control) const {
    return WindowText(native_->Find(control));
}

NativeFont WindowDriver::Font(const std::string& control) const {
    // A control that uses the system font answers null. GetObjectW then fills nothing in, and the
    // result is an empty face with height 0.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(native_->Find(control), WM_GETFONT, 0, 0));
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    // A negative lfHeight is a character height and a positive one a cell height; the sign is
    // dropped, so -11 is reported as 11.
    return {Utf8(description.lfFaceName), description.lfHeight < 0 ? -description.lfHeight : description.lfHeight,
            description.lfWeight >= FW_BOLD, description.lfItalic != 0};
}

Painted WindowDriver::Colours(const std::string& control) const {
    return PaintedIn(Grab(control));
}

std::string WindowDriver::AccessibleName(const std::string& control) const {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(native_->Find(control), OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        return "";
    }
    VARIANT self;
    VariantInit(&self);
    // The call can ask about an element inside the object; CHILDID_SELF asks about the control
    // itself.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result;
    // An object without a name can answer S_FALSE, which counts as success, so the pointer is
    // checked too. The BSTR belongs to the caller, who frees it.
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        result = Utf8(std::wstring(name, SysStringLen(name)));
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

// Gives a window of its own a name through the annotation service, and asks for it back.
bool WindowDriver::CarriesGivenNames() {
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    IAccPropServices* services = nullptr;
    // Stays false when the service cannot be created, so callers can skip what depends on given
    // names.
    bool carried = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   reinterpret_cast<void**>(&services)))) {
        carried = SUCCEEDED(services->SetHwndPropStr(probe, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, L"probe"));
        services->Release();
    }
    DestroyWindow(probe);
    return carried;
}

int WindowDriver::CaptionWidth(const std::string& control) const {
    const HWND handle = native_->Find(control);
    const std::wstring caption = Wide(Text(control));
    const HDC dc = GetDC(handle);
    // A fresh device context has the default font; the control's own must be selected or the width
    // would be that of another face. The old object goes back before the context is released.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(handle, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(handle, dc);
    return extent.cx;
}

// Replaces the whole text without keystrokes or a change of focus. The temporary wide string lives
// until SendMessageW returns.
void WindowDriver::Type(const std::string& box, const std::string& text) const {
    SendMessageW(native_->Find(box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

namespace {

// As the message loop hands a message to the dialog manager, then the window.
void Deliver(HWND window, MSG message) {
    // The dialog manager dispatches what it takes for itself, Tab for one, so only a message it
    // refuses is dispatched here. TranslateMessage posts the character of a key, which the Pump
    // below delivers before the next key.
    if (!IsDialogMessageW(window, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    Pump();
}

}  // namespace

void WindowDriver::TypeKeys(const std::string& text) const {
    for (const wchar_t character : Wide(text)) {
        // The focus is read anew for each character, since handling one may move it.
        Deliver(native_->window, MSG{GetFocus(), WM_CHAR, character, 1, 0, {}});
    }
}

// A button as its click from the mouse reaches it; any other control by the
// mouse itself, pressed and let go in its middle.
void WindowDriver::Click(const std::string& control) const {
    const HWND handle = native_->Find(control);
    // A button says what it is in its dialog code. BM_CLICK makes it notify its parent as a real
    // click does, and returns when the click has been handled, after any modal box it opened.
    if (SendMessageW(handle, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) {
        SendMessageW(handle, BM_CLICK, 0, 0);
        return;
    }
    RECT client{};
    GetClientRect(handle, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(handle, WM_LBUTTONUP, 0, middle);
}

// Sends the form the notification a clicked button would send, without touching the button, so the
// focus stays where it was.
void WindowDriver::Activate(const std::string& button) const {
    const HWND handle = native_->Find(button);
    SendMessageW(native_->window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(handle), BN_CLICKED),
                 reinterpret_cast<LPARAM>(handle));
}

void WindowDriver::Focus(const std::string& control) const {
    SetFocus(native_->Find(control));
}

std::string WindowDriver::Focused() const {
    return NameOf(GetFocus());
}

// As the message loop hands keys to the dialog manager: down, then up, with
// Shift held for Shift+Tab.
void WindowDriver::Press(Key key) const {
    constexpr LPARAM kExtended = 1 << 24;  // the keypad's Enter
    // Rows are picked by the number of the Key, so they must stand in the order of its
    // enumerators.
    const struct {
        WPARAM key;
        LPARAM flags;
        bool shift;
    } keys[] = {{VK_TAB, 0, false},   {VK_TAB, 0, true},    {VK_RETURN, 0, false}, {VK_RETURN, kExtended, false},
                {VK_SPACE, 0, false}, {VK_ESCAPE, 0, false}};
    const auto& pressed = keys[static_cast<int>(key)];
    BYTE state[256];
    GetKeyboardState(state);
    const BYTE shift = state[VK_SHIFT];
    if (pressed.shift) {
        // The high bit marks a key as held. The dialog manager reads Shift from this table, not
        // from the message, to tell Shift+Tab from Tab.
        state[VK_SHIFT] = 0x80;
        SetKeyboardState(state);
    }
    for (const UINT transition : {WM_KEYDOWN, WM_KEYUP}) {
        // A release carries the repeat count 1 with bits 30 and 31 set: the key was down and is
        // now going up. The focus is read again for it, since the press may have moved it.
        const LPARAM up = transition == WM_KEYUP ? LPARAM(0xC0000001) : 1;
        Deliver(native_->window, MSG{GetFocus(), transition, pressed.key, pressed.flags | up, 0, {}});
    }
    state[VK_SHIFT] = shift;
    SetKeyboardState(state);
}

Pixels WindowDriver::Grab(const std::string& control) const {
    RedrawWindow(native_->window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const HWND handle = native_->Find(control);
    RECT client;
    GetClientRect(handle, &client);
    // Filled row by row: in a control 10 wide, the pixel at x 3, y 2 is entry 23.
    Pixels pixels{client.right, client.bottom, {}};
    const HDC dc = GetDC(handle);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const COLORREF colour = GetPixel(dc, x, y);
            pixels.rgb.push_back({GetRValue(colour), GetGValue(colour), GetBValue(colour)});
        }
    }
    ReleaseDC(handle, dc);
    return pixels;
}

namespace {

// What AnswerMessages shares with its timer procedure, which has no parameter for data of its own.
// It lives on the stack of AnswerMessages, and the pointer below is null outside that call.
struct Answering {
    std::vector<SeenMessage> seen;
    const std::function<void(const SeenMessage&)>* whileOpen;
};
Answering* answering = nullptr;

// Only an error box carries an icon among the program's message boxes.
bool ShowsAnIcon(HWND box) {
    bool icon = false;
    ForEachChildWindow(box, [&](HWND child) {
        icon = icon || ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
                        SendMessageW(child, STM_GETICON, 0, 0) != 0);
    });
    return icon;
}

// A message box is a dialog of the thread, its text the control 0xFFFF.
void CALLBACK AnswerOpenBoxes(HWND, UINT, UINT_PTR, DWORD) {
    ForEachThreadWindow([](HWND window) {
        wchar_t windowClass[16] = {};
        GetClassNameW(window, windowClass, 16);
        // #32770 is the window class of every standard dialog; other windows of the thread are
        // left alone.
        if (std::wstring(windowClass) != L"#32770" || !IsWindowVisible(window)) return;
        answering->seen.push_back({WindowText(window), WindowText(GetDlgItem(window, 0xFFFF)), ShowsAnIcon(window)});
        if (*answering->whileOpen) (*answering->whileOpen)(answering->seen.back());
        // Presses OK, which ends the box's modal loop and lets the blocked action go on. The box
        // is recorded and whileOpen is run before this, while it still stands.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
    });
}

std::vector<std::function<void()>> soon;

void CALLBACK RunSoonFunctions(HWND, UINT, UINT_PTR timer, DWORD) {
    // SetTimer repeats until killed, so the timer goes first, before a function with a message
    // loop of its own could let it fire again.
    KillTimer(nullptr, timer);
    std::vector<std::function<void()>> due;
    // The queue is emptied before anything runs, so a function may call RunSoon again without
    // changing the list being walked. Two calls start two timers: the first runs both functions,
    // the second finds none.
    due.swap(soon);
    for (auto& function : due) function();
}

}  // namespace

std::vector<SeenMessage> AnswerMessages(const std::function<void()>& action,
                                        const std::function<void(const SeenMessage&)>& whileOpen) {
    Answering context{{}, &whileOpen};
    answering = &context;
    // A timer without a window is dispatched by whichever loop runs on this thread, the modal loop
    // of a message box included. It is killed before the pointer it reads is cleared.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, AnswerOpenBoxes);
    action();
    KillTimer(nullptr, timer);
    answering = nullptr;
    return context.seen;
}

bool CanSetDesktopTheme() {
    return true;
}

// System colours are shared by the whole desktop, not by this program alone, so the caller has to
// hand the returned theme back when done.
DesktopTheme SetDesktopTheme(const DesktopTheme& theme) {
    const int elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT};
    const auto rgb = [](int element) {
        const COLORREF colour = GetSysColor(element);
        return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    };
    const DesktopTheme before{rgb(COLOR_WINDOW), rgb(COLOR_WINDOWTEXT), rgb(COLOR_BTNFACE), rgb(COLOR_BTNTEXT)};
    // Must stand in the order of the elements above, which SetSysColors pairs by index.
    const COLORREF colours[] = {
        RGB(theme.window.red, theme.window.green, theme.window.blue),
        RGB(theme.windowText.red, theme.windowText.green, theme.windowText.blue),
        RGB(theme.buttonFace.red, theme.buttonFace.green, theme.buttonFace.blue),
        RGB(theme.buttonText.red, theme.buttonText.green, theme.buttonText.blue),
    };
    SetSysColors(4, elements, colours);
    Pump();
    return before;
}

namespace {

std::string countedName;
int shows = 0;

LRESULT CALLBACK CountShows(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The hook sees a message sent to a window before the window does, so even a form hidden again
    // at once is counted, provided it bears its name by then.
    if (code == HC_ACTION && message->message == WM_SHOWWINDOW && message->wParam == TRUE &&
        NameOf(message->hwnd) == countedName) {
        ++shows;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void StartCountingShows(const std::string& formName) {
    // The static installs the hook at the first call only; later calls just change the name and
    // start again from zero.
    static const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, CountShows, nullptr, GetCurrentThreadId());
    (void)hook;
    countedName = formName;
    shows = 0;
}

int ShowsCounted() {
    return shows;
}

// UI Automation's notifications reach only a client of its own, which
// Wine does not carry.
bool StartHearingAnnouncements() {
    return false;
}

std::vector<std::string> HeardAnnouncements() {
    return {};
}

void RunSoon(std::function<void()> function) {
    soon.push_back(std::move(function));
    SetTimer(nullptr, 0, 10, RunSoonFunctions);
}

bool AnyWindowVisible() {
    bool visible = false;
    ForEachThreadWindow([&](HWND window) { visible = visible || IsWindowVisible(window); });
    return visible;
}
