#include "Win32Peers.h"

#include "Win32Text.h"

namespace vcl::win32 {
namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Control ids start past IDOK and IDCANCEL, which Enter and Escape send.
int nextControlId = 100;

COLORREF ToColorRef(TColor color) {
    const TRgb rgb = ColorToRgb(color);
    return RGB(rgb.Red, rgb.Green, rgb.Blue);
}

HWND CreateControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent) {
    return CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)),
                           GetModuleHandleW(nullptr), nullptr);
}

HWND CreateForm() {
    return CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

HICON applicationIcon = nullptr;

Win32Peer::Win32Peer(HWND handle, std::function<void()> clicked)
    : handle_(handle), clicked_(std::move(clicked)) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Peer::~Win32Peer() {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    RemovePropW(handle_, kNameProperty);
    DestroyWindow(handle_);
    if (name_ != 0) GlobalDeleteAtom(name_);
    if (font_ != nullptr) DeleteObject(font_);
    if (brush_ != nullptr) DeleteObject(brush_);
}

Win32Peer* Win32Peer::From(HWND handle) {
    return reinterpret_cast<Win32Peer*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

// Tools find a control by its component name in a window property.
void Win32Peer::SetName(const String& name) {
    if (name_ != 0) GlobalDeleteAtom(name_);
    name_ = name.empty() ? 0 : GlobalAddAtomW(ToWide(name).c_str());
    SetPropW(handle_, kNameProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(name_)));
}

void Win32Peer::SetBounds(int left, int top, int width, int height) {
    SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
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

void Win32Peer::SetColor(TColor color) {
    if (brush_ != nullptr) DeleteObject(brush_);
    brush_ = CreateSolidBrush(ToColorRef(color));
    InvalidateRect(handle_, nullptr, TRUE);
}

void Win32Peer::SetFont(const TFont& font) {
    const HFONT old = font_;
    font_ = CreateFontW(font.Height, 0, 0, 0, font.Style.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL,
                        font.Style.Contains(TFontStyle::fsItalic), font.Style.Contains(TFontStyle::fsUnderline),
                        font.Style.Contains(TFontStyle::fsStrikeOut), font.Charset, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        ToWide(font.Name).c_str());
    textColor_ = ToColorRef(font.Color);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    if (old != nullptr) DeleteObject(old);
}

void Win32Peer::Clicked() const {
    if (clicked_) clicked_();
}

FormPeer::FormPeer() : Win32Peer(CreateForm(), nullptr) {
    if (applicationIcon != nullptr) {
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(applicationIcon));
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(applicationIcon));
    }
}

// The place of the frame, and the size of the client area inside it.
void FormPeer::SetBounds(int left, int top, int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, WS_EX_CONTROLPARENT);
    SetWindowPos(Handle(), nullptr, left, top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = static_cast<FormPeer*>(Win32Peer::From(window));
    switch (message) {
        case WM_COMMAND:
            // A button's click; Enter and Escape in a box send IDOK and
            // IDCANCEL without a control, and start nothing.
            if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
                if (const Win32Peer* control = Win32Peer::From(reinterpret_cast<HWND>(lParam))) {
                    control->Clicked();
                }
                return 0;
            }
            break;
        case WM_CTLCOLORSTATIC:
            // Labels paint their text on the form's colour.
            if (form != nullptr && form->Brush() != nullptr) {
                const auto dc = reinterpret_cast<HDC>(wParam);
                if (const Win32Peer* label = Win32Peer::From(reinterpret_cast<HWND>(lParam))) {
                    SetTextColor(dc, label->TextColor());
                }
                SetBkMode(dc, TRANSPARENT);
                return reinterpret_cast<LRESULT>(form->Brush());
            }
            break;
        case WM_ERASEBKGND:
            if (form != nullptr && form->Brush() != nullptr) {
                RECT client;
                GetClientRect(window, &client);
                FillRect(reinterpret_cast<HDC>(wParam), &client, form->Brush());
                return 1;
            }
            break;
        case WM_CLOSE:
            if (form != nullptr) form->closed = true;
            ShowWindow(window, SW_HIDE);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vcl::win32

namespace vcl::backend {

std::unique_ptr<Peer> CreatePeer(PeerKind kind, Peer* parent, std::function<void()> clicked) {
    using namespace vcl::win32;
    if (kind == PeerKind::Form) return std::make_unique<FormPeer>();
    const HWND parentWindow = static_cast<Win32Peer*>(parent)->Handle();
    switch (kind) {
        case PeerKind::Edit:
            return std::make_unique<Win32Peer>(
                CreateControl(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parentWindow), nullptr);
        case PeerKind::Label:
            return std::make_unique<Win32Peer>(CreateControl(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, parentWindow),
                                               nullptr);
        case PeerKind::Button:
            return std::make_unique<Win32Peer>(CreateControl(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, parentWindow),
                                               std::move(clicked));
        case PeerKind::Form:
            break;
    }
    return nullptr;
}

// The dialog manager moves the focus in the order of the windows.
void SetTabOrder(const std::vector<Peer*>& order) {
    HWND previous = HWND_TOP;
    for (Peer* peer : order) {
        const HWND handle = static_cast<win32::Win32Peer*>(peer)->Handle();
        SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = handle;
    }
}

}  // namespace vcl::backend
