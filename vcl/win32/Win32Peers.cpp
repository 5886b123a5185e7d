// The native windows behind forms and controls.
//
// What this backend does not do, and why:
// - Announcements go through UI Automation's notifications, which Windows
//   has from Windows 10 version 1709 on: before it nothing is said and the
//   new text is only there to read. No test hears them here
//   (StartHearingAnnouncements is false).
// - Accessible names go through IAccPropServices, which Wine's oleacc
//   refuses; WindowDriver::CarriesGivenNames probes it, and the names row
//   skips where it is false.
// - One DPI for every monitor before Windows 10, whose per-monitor
//   functions are looked up rather than linked.
#include "Win32Peers.h"

// The accessibility interface's identifiers, defined here.
#include <initguid.h>
#include <oleacc.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "Win32Text.h"

namespace vcl::win32 {
namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Control ids start past IDOK and IDCANCEL, which Enter and Escape send.
int nextControlId = 100;

// A system colour's index is its low byte, as the native API numbers them.
int SystemIndex(TColor color) {
    return static_cast<int>(color & 0xFF);
}

COLORREF ToColorRef(TRgb rgb) {
    return RGB(rgb.Red, rgb.Green, rgb.Blue);
}

TRgb ToRgb(COLORREF color) {
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

COLORREF ToColorRef(TColor color) {
    if (IsSystemColor(color)) return GetSysColor(SystemIndex(color));
    return ToColorRef(ColorToRgb(color));
}

// Functions of Windows 10 and later, looked up so that the program still
// starts on older systems, which have one DPI for every monitor.
template <class Function>
Function* User32Function(const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32"), name)));
}

// A function of a library that is loaded only when first needed.
template <class Function>
Function* LibraryFunction(const wchar_t* library, const char* name) {
    const HMODULE module = LoadLibraryW(library);
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// What Windows supports: 100 % to 500 %.
constexpr int kLowestDpi = 96, kHighestDpi = 480;

// Windows 10's, null before.
auto* GetDpiForWindowFunction() {
    static auto* const function = User32Function<UINT WINAPI(HWND)>("GetDpiForWindow");
    return function;
}

bool SystemReportsDpi() {
    return GetDpiForWindowFunction() != nullptr;
}

int WindowDpi(HWND window) {
    if (SystemReportsDpi()) return static_cast<int>(GetDpiForWindowFunction()(window));
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

void AdjustFrame(RECT& frame, int dpi) {
    static auto* const adjustForDpi =
        User32Function<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    if (adjustForDpi != nullptr) {
        adjustForDpi(&frame, kFormStyle, FALSE, WS_EX_CONTROLPARENT, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&frame, kFormStyle, FALSE, WS_EX_CONTROLPARENT);
    }
}

// The first control that Tab reaches, for a form that has not had a focus yet.
HWND FirstTabStop(HWND form) {
    return GetNextDlgTabItem(form, nullptr, FALSE);
}

// A window that could not be made is an error the user hears of, in the system's words.
HWND CheckedWindow(HWND window) {
    if (window == nullptr) ThrowLastError();
    return window;
}

// A control's window made whole, with its text, place and visibility: each
// of them set afterwards would be a round of messages more.
HWND CreateControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent,
                   const backend::PeerState& state, int dpi) {
    const auto scaled = [dpi](int length) { return MulDiv(length, dpi, 96); };
    return CheckedWindow(CreateWindowExW(
        extendedStyle, windowClass, ToWide(state.text).c_str(), WS_CHILD | style | (state.visible ? WS_VISIBLE : 0),
        scaled(state.left), scaled(state.top), scaled(state.width), scaled(state.height), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)), GetModuleHandleW(nullptr), nullptr));
}

HWND CreateForm() {
    return CheckedWindow(CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr),
                                         nullptr));
}

}  // namespace

std::wstring applicationIcon;
int messageBoxesOpen = 0;

bool CarriesDrawing(UINT message) {
    switch (message) {
        case WM_ERASEBKGND:
        case WM_PRINT:
        case WM_PRINTCLIENT:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC: return true;
        default: return false;
    }
}

HICON LoadApplicationIcon(int size) {
    if (applicationIcon.empty()) return nullptr;
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), applicationIcon.c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void ThrowLastError() {
    const DWORD error = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length != 0 ? std::wstring(text, length) : L"Error " + std::to_wstring(error);
    LocalFree(text);
    message.erase(message.find_last_not_of(L"\r\n ") + 1);
    throw Exception(FromWide(message));
}

Win32Peer::Win32Peer(HWND handle, Bounds bounds, std::function<void()> clicked, FormPeer* form)
    : bounds_(bounds), handle_(handle), clicked_(std::move(clicked)), form_(form) {
    if (form_ != nullptr) form_->Adopt(*this);
}

namespace {

// Windows' annotation service, which screen readers' names come from. COM
// and the service load when first used, once a form has painted; the
// thread keeps COM until the process ends.
template <class Use>
void WithAccessibility(Use use) {
    using Create = HRESULT WINAPI(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    static auto* const create = [] {
        if (auto* initialize = LibraryFunction<HRESULT WINAPI(void*, DWORD)>(L"ole32", "CoInitializeEx")) {
            initialize(nullptr, COINIT_APARTMENTTHREADED);
        }
        return LibraryFunction<Create>(L"ole32", "CoCreateInstance");
    }();
    IAccPropServices* services = nullptr;
    if (create != nullptr && SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        use(*services);
        services->Release();
    }
}

}  // namespace

Win32Peer::~Win32Peer() {
    if (form_ != nullptr) form_->Release(*this);
    if (annotated_) {
        MSAAPROPID name = PROPID_ACC_NAME;
        WithAccessibility([&](IAccPropServices& services) {
            services.ClearHwndProps(handle_, OBJID_CLIENT, CHILDID_SELF, &name, 1);
        });
    }
    RemovePropW(handle_, kNameProperty);
    DestroyWindow(handle_);
    if (name_ != 0) GlobalDeleteAtom(name_);
    if (ownsBrush_) DeleteObject(brush_);
}

// Tools find a control by its component name in a window property.
void Win32Peer::SetName(const String& name) {
    if (name_ != 0) GlobalDeleteAtom(name_);
    name_ = name.empty() ? 0 : GlobalAddAtomW(ToWide(name).c_str());
    SetPropW(handle_, kNameProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(name_)));
}

void Win32Peer::SetBounds(int left, int top, int width, int height) {
    bounds_ = {left, top, width, height};
    ApplyBounds();
}

void Win32Peer::ApplyBounds() {
    SetWindowPos(handle_, nullptr, Scaled(bounds_.left), Scaled(bounds_.top), Scaled(bounds_.width),
                 Scaled(bounds_.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Peer::Dpi() const {
    return form_->Dpi();
}

bool Win32Peer::FormHasPainted() const {
    return form_->FormHasPainted();
}

void Win32Peer::Rescale() {
    if (font_) ApplyFont();  // first, as a label's size follows its font
    ApplyBounds();
}

void Win32Peer::SetVisible(bool visible) {
    ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE);
}

void Win32Peer::SetText(const String& text) {
    SetWindowTextW(handle_, ToWide(text).c_str());
}

String Win32Peer::GetText() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

COLORREF Win32Peer::BackgroundColor() const {
    return ToColorRef(color_.value_or(clBtnFace));
}

void Win32Peer::SetColor(TColor color) {
    color_ = color;
    if (ownsBrush_) DeleteObject(brush_);
    // The system's brush of a system colour follows the desktop's theme.
    ownsBrush_ = !IsSystemColor(color);
    brush_ = ownsBrush_ ? CreateSolidBrush(ToColorRef(color)) : GetSysColorBrush(SystemIndex(color));
    InvalidateRect(handle_, nullptr, TRUE);
}

void Win32Peer::SetBackdrop(TColor color) {
    backdrop_ = color;
    InvalidateRect(handle_, nullptr, TRUE);
}

COLORREF Win32Peer::TextColor() const {
    return ToColorRef(
        DrawnTextColor(textColor_, ToRgb(ToColorRef(textColor_)), backdrop_, ToRgb(ToColorRef(backdrop_))));
}

void Win32Peer::SetFont(const TFont& font) {
    font_ = font;
    textColor_ = font.Color;
    ApplyFont();
}

namespace {

// One native font for every control of the same font at the same height:
// each made costs the system a search of its fonts, and a GDI object.
SharedFont FontFor(const TFont& font, int height) {
    const bool bold = font.Style.Contains(TFontStyle::fsBold), italic = font.Style.Contains(TFontStyle::fsItalic),
               underline = font.Style.Contains(TFontStyle::fsUnderline),
               strikeOut = font.Style.Contains(TFontStyle::fsStrikeOut);
    using Key = std::tuple<String, int, bool, bool, bool, bool, int>;
    static std::map<Key, std::weak_ptr<SharedFont::element_type>> made;
    std::weak_ptr<SharedFont::element_type>& entry =
        made[Key{font.Name, height, bold, italic, underline, strikeOut, static_cast<int>(font.Charset)}];
    if (SharedFont shared = entry.lock()) return shared;
    const HFONT handle = CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, underline, strikeOut,
                                     font.Charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_DONTCARE, ToWide(font.Name).c_str());
    if (handle == nullptr) return nullptr;
    SharedFont shared(handle, [](HFONT font) { DeleteObject(font); });
    entry = shared;
    return shared;
}

}  // namespace

void Win32Peer::ApplyFont() {
    // The old font goes only once the control draws with the new one.
    const SharedFont old = std::move(fontHandle_);
    fontHandle_ = FontFor(*font_, Scaled(font_->Height));
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_.get()), TRUE);
}

void Win32Peer::SetAccessibleName(const String& name) {
    accessibleName_ = ToWide(name);
    if (FormHasPainted()) ApplyAccessibleName();
}

void Win32Peer::ApplyAccessibleName() {
    if (accessibleName_.empty()) return;
    WithAccessibility([&](IAccPropServices& services) {
        annotated_ = SUCCEEDED(
            services.SetHwndPropStr(handle_, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, accessibleName_.c_str()));
    });
}

namespace {

// UI Automation's notification, of Windows 10 1709 and later: looked up when
// first needed, so that the program starts on older systems, and loads the
// library only once it has something to say.
using HostProvider = HRESULT WINAPI(HWND, IUnknown**);
using RaiseNotification = HRESULT WINAPI(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
constexpr int kActionCompleted = 2, kImportantMostRecent = 1;

using AllocateString = BSTR WINAPI(const OLECHAR*);
using FreeString = void WINAPI(BSTR);

}  // namespace

void Win32Peer::Announce(const String& text) {
    static auto* const hostProvider = LibraryFunction<HostProvider>(L"uiautomationcore", "UiaHostProviderFromHwnd");
    static auto* const raise = LibraryFunction<RaiseNotification>(L"uiautomationcore", "UiaRaiseNotificationEvent");
    static auto* const allocate = LibraryFunction<AllocateString>(L"oleaut32", "SysAllocString");
    static auto* const release = LibraryFunction<FreeString>(L"oleaut32", "SysFreeString");
    if (hostProvider == nullptr || raise == nullptr || allocate == nullptr || release == nullptr) return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider(handle_, &provider)) || provider == nullptr) return;
    const BSTR spoken = allocate(ToWide(text).c_str());
    const BSTR activity = allocate(L"Raizes.Result");
    raise(provider, kActionCompleted, kImportantMostRecent, spoken, activity);
    release(activity);
    release(spoken);
    provider->Release();
}

void Win32Peer::Clicked() const {
    if (clicked_) clicked_();
}

namespace {

std::vector<FormPeer*> forms;  // the program's forms, which FormProc serves

}  // namespace

FormPeer::FormPeer() : Win32Peer(CreateForm(), {}, nullptr), dpi_(WindowDpi(Handle())) {
    forms.push_back(this);
}

void FormPeer::ApplyIcons() {
    static auto* const metricForDpi = User32Function<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    const auto metric = [&](int index) {
        return metricForDpi != nullptr ? metricForDpi(index, static_cast<UINT>(dpi_)) : GetSystemMetrics(index);
    };
    for (auto [icon, kind, index] :
         {std::tuple{&bigIcon_, ICON_BIG, SM_CXICON}, {&smallIcon_, ICON_SMALL, SM_CXSMICON}}) {
        const HICON loaded = LoadApplicationIcon(metric(index));
        if (loaded == nullptr) continue;
        SendMessageW(Handle(), WM_SETICON, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(loaded));
        if (icon->handle != nullptr) DestroyIcon(icon->handle);
        icon->handle = loaded;
    }
}

void FormPeer::OrderTabStops(const std::vector<HWND>& order) {
    // A form being built hears of its order once for each control and each
    // tab order it reads; each move is a round of messages.
    std::size_t same = 0;
    while (same < order.size() && same < tabStops_.size() && order[same] == tabStops_[same]) ++same;
    HWND previous = same == 0 ? HWND_TOP : order[same - 1];
    for (std::size_t i = same; i < order.size(); ++i) {
        SetWindowPos(order[i], previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = order[i];
    }
    tabStops_ = order;
}

void FormPeer::Painted() {
    if (painted_) return;
    painted_ = true;
    ApplyIcons();
    ApplyAccessibleName();
    for (Win32Peer* control : controls_) control->ApplyAccessibleName();
}

FormPeer::~FormPeer() {
    std::erase(forms, this);
    // The window lets go of its icons before they are destroyed, ahead of it.
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, 0);
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, 0);
}

FormPeer* FormPeer::Find(HWND handle) {
    for (FormPeer* form : forms) {
        if (form->Handle() == handle) return form;
    }
    return nullptr;
}

const Win32Peer* FormPeer::Control(HWND handle) const {
    for (const Win32Peer* control : controls_) {
        if (control->Handle() == handle) return control;
    }
    return nullptr;
}

// The place of the frame on the screen, and the size of the client area
// inside it at the form's DPI.
void FormPeer::ApplyBounds() {
    RECT frame{0, 0, Scaled(bounds_.width), Scaled(bounds_.height)};
    AdjustFrame(frame, dpi_);
    SetWindowPos(Handle(), nullptr, bounds_.left, bounds_.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormPeer::DpiChanged(int dpi) {
    if (dpi == dpi_) return;
    RECT frame;
    GetWindowRect(Handle(), &frame);
    dpi_ = dpi;
    bounds_.left = frame.left;
    bounds_.top = frame.top;
    ApplyIcons();
    Rescale();
    for (Win32Peer* control : controls_) control->Rescale();
}

namespace {

// A control with a caption is never smaller than its description says, and
// grows to the right and down to fit its caption in the font that is used,
// which may be wider than the one it was laid out with, or scale
// differently with the DPI.
class FittingPeer : public Win32Peer {
public:
    FittingPeer(HWND handle, Bounds bounds, std::function<void()> clicked, FormPeer* form)
        : Win32Peer(handle, bounds, std::move(clicked), form),
          placed_{Scaled(bounds.left), Scaled(bounds.top), Scaled(bounds.width), Scaled(bounds.height)} {}

    void SetText(const String& text) override {
        Win32Peer::SetText(text);
        ApplyBounds();
    }
    void SetFont(const TFont& font) override {
        Win32Peer::SetFont(font);
        ApplyBounds();
    }

protected:
    // What the control draws around its caption, in pixels.
    virtual SIZE Margins() const = 0;

    void ApplyBounds() override {
        const SIZE caption = CaptionSize();
        const SIZE margins = Margins();
        const Bounds place{Scaled(bounds_.left), Scaled(bounds_.top),
                           std::max<int>(Scaled(bounds_.width), caption.cx + margins.cx),
                           std::max<int>(Scaled(bounds_.height), caption.cy + margins.cy)};
        // A caption that fits leaves the window where it was made: a move is a round of messages.
        if (place == placed_) return;
        placed_ = place;
        SetWindowPos(Handle(), nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    Bounds placed_;  // in pixels, where the window is now

    SIZE CaptionSize() const {
        const int length = GetWindowTextLengthW(Handle());
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), length + 1)));
        const HDC dc = GetDC(Handle());
        const HGDIOBJ old = SelectObject(dc, FontHandle() != nullptr ? FontHandle() : GetStockObject(DEFAULT_GUI_FONT));
        RECT extent{0, 0, 0, 0};
        if (!text.empty())
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
                      DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
        SelectObject(dc, old);
        ReleaseDC(Handle(), dc);
        return {extent.right - extent.left, extent.bottom - extent.top};
    }
};

// A label draws its caption edge to edge.
class LabelPeer : public FittingPeer {
public:
    using FittingPeer::FittingPeer;

protected:
    SIZE Margins() const override { return {0, 0}; }
};

// A push button draws its caption inside its edge and its focus rectangle.
class ButtonPeer : public FittingPeer {
public:
    using FittingPeer::FittingPeer;

protected:
    SIZE Margins() const override {
        return {2 * (GetSystemMetrics(SM_CXEDGE) + Scaled(3)), 2 * (GetSystemMetrics(SM_CYEDGE) + Scaled(2))};
    }
};

}  // namespace

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    FormPeer* const form = FormPeer::Find(window);
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // Any program can send these messages with any handle: only the form's
    // own controls, found in its own list, are called.
    const auto control = [&] { return form->Control(reinterpret_cast<HWND>(lParam)); };
    // Sent from another thread, which the system never does with these, a
    // device context or pointer is another program's: none is touched.
    if (CarriesDrawing(message) && InSendMessage()) return 0;
    switch (message) {
        case WM_COMMAND:
            // A button's click; Enter and Escape in a box send IDOK and
            // IDCANCEL, which name no control, and start nothing.
            if (HIWORD(wParam) == BN_CLICKED) {
                if (const Win32Peer* button = control()) button->Clicked();
                return 0;
            }
            break;
        case DM_GETDEFID:
            // Enter clicks the focused push button, as Space does; in a box or
            // on a button of another kind (a check box) it starts nothing, since
            // the form has no default button.
            if (const HWND focus = GetFocus();
                focus != nullptr && form->Control(focus) &&
                (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
                return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
            }
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC: {
            // A control's text in its own colour, on its own colour where it
            // has one; a label's otherwise on the form's.
            const Win32Peer* painted = control();
            if (painted == nullptr) break;
            const auto dc = reinterpret_cast<HDC>(wParam);
            LRESULT brush = DefWindowProcW(window, message, wParam, lParam);
            if (painted->Brush() != nullptr) {
                SetBkColor(dc, painted->BackgroundColor());
                brush = reinterpret_cast<LRESULT>(painted->Brush());
            } else if (message == WM_CTLCOLORSTATIC && form->Brush() != nullptr) {
                SetBkMode(dc, TRANSPARENT);
                brush = reinterpret_cast<LRESULT>(form->Brush());
            }
            SetTextColor(dc, painted->TextColor());
            return brush;
        }
        case WM_PAINT:
            // Once the form and its controls are on the screen, what can wait.
            if (!form->FormHasPainted()) {
                const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
                RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                form->Painted();
                return result;
            }
            break;
        case WM_ERASEBKGND:
            if (form->Brush() != nullptr) {
                RECT client;
                GetClientRect(window, &client);
                FillRect(reinterpret_cast<HDC>(wParam), &client, form->Brush());
                return 1;
            }
            break;
        case WM_DPICHANGED:
            // Any program can post this, with any numbers and any pointer: the
            // form reads no pointer, and takes the DPI that the system itself
            // reports for the window, where it reports one.
            if (const int dpi = HIWORD(wParam); dpi == LOWORD(wParam) && dpi >= kLowestDpi && dpi <= kHighestDpi &&
                                                (!SystemReportsDpi() || dpi == WindowDpi(window))) {
                form->DpiChanged(dpi);
            }
            return 0;
        case WM_SYSCOLORCHANGE:
            // The desktop's theme changed: system colours are looked up anew as the form repaints.
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            return 0;
        case WM_ACTIVATE:
            // Leaving, as for a message box: remember where the focus was, to give it back.
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(window, focus)) form->focused = focus;
            }
            break;
        case WM_SETFOCUS: {
            // The form itself takes no keys: its control does, the first one at
            // start. A box comes back with its text selected, as the dialog
            // manager leaves one that Tab reaches, so that typing replaces it.
            const HWND target =
                form->focused != nullptr && IsWindow(form->focused) ? form->focused : FirstTabStop(window);
            SetFocus(target);
            if (target != nullptr && (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
                SendMessageW(target, EM_SETSEL, 0, -1);
            }
            return 0;
        }
        case WM_CLOSE:
            // Refused while a box is open, whoever asks: the program would
            // end as the user answers it, or hide behind it.
            if (messageBoxesOpen > 0) return 0;
            [[fallthrough]];
        case WM_ENDSESSION:
            // The session ends with or without the program.
            if (message == WM_ENDSESSION && wParam == FALSE) break;
            // However the close comes, sent or posted: a message of its own
            // wakes the loop, which looks at closed only between messages.
            form->closed = true;
            ShowWindow(window, SW_HIDE);
            PostMessageW(window, WM_NULL, 0, 0);
            return 0;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vcl::win32

namespace vcl::backend {

namespace {

template <class Kind = win32::Win32Peer>
std::unique_ptr<win32::Win32Peer> MakeControl(win32::FormPeer& form, const PeerState& state, const wchar_t* windowClass,
                                              DWORD style, DWORD extendedStyle,
                                              std::function<void()> clicked = nullptr) {
    auto control = std::make_unique<Kind>(
        win32::CreateControl(windowClass, style, extendedStyle, form.Handle(), state, form.Dpi()),
        win32::Win32Peer::Bounds{state.left, state.top, state.width, state.height}, std::move(clicked), &form);
    ApplyState(*control, state, {.place = true, .text = true, .visibility = true});
    return control;
}

// A form takes its state as every backend's peers do; a control is made
// with its text, place and visibility, and takes the rest the same way.
std::unique_ptr<win32::Win32Peer> MakePeer(PeerKind kind, Peer* parent, const PeerState& state,
                                           std::function<void()> clicked) {
    using namespace vcl::win32;
    if (kind == PeerKind::Form) {
        auto form = std::make_unique<FormPeer>();
        ApplyState(*form, state);
        return form;
    }
    auto& form = static_cast<FormPeer&>(*parent);  // a form's, as the core sees to
    switch (kind) {
        case PeerKind::Edit: return MakeControl(form, state, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
        // A caption never wraps onto a hidden second line.
        case PeerKind::Label: return MakeControl<LabelPeer>(form, state, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0);
        case PeerKind::Button:
            return MakeControl<ButtonPeer>(form, state, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, std::move(clicked));
        case PeerKind::Form: break;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Peer> CreatePeer(PeerKind kind, Peer* parent, const PeerState& state, std::function<void()> clicked) {
    return MakePeer(kind, parent, state, std::move(clicked));
}

// The dialog manager moves the focus in the order of the windows.
void SetTabOrder(const std::vector<Peer*>& order) {
    if (order.empty()) return;
    std::vector<HWND> handles;
    for (Peer* peer : order) handles.push_back(static_cast<win32::Win32Peer*>(peer)->Handle());
    win32::FormPeer* const form = win32::FormPeer::Find(GetParent(handles.front()));
    if (form != nullptr) form->OrderTabStops(handles);
}

}  // namespace vcl::backend
