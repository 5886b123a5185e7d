// The Windows floor: the main window written straight against the Win32
// API, with the same 13 controls, fonts and colours, and the program's own
// manifest, without the component layer or the form description.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

HBRUSH teal = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(teal);
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HFONT Font(const wchar_t* name, bool boldItalic) {
    return CreateFontW(-11, 0, 0, 0, boldItalic ? FW_BOLD : FW_NORMAL, boldItalic, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    teal = CreateSolidBrush(RGB(0, 128, 128));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = teal;
    windowClass.lpszClassName = L"BenchWindow";
    RegisterClassExW(&windowClass);
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, 304, 241};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
    const HWND window =
        CreateWindowExW(WS_EX_CONTROLPARENT, L"BenchWindow", L"Calcula Raizes da Equaçao do 2º Grau", style, 0, 0,
                        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    const HFONT arial = Font(L"Arial", false), tahoma = Font(L"Tahoma", false), buttons = Font(L"Tahoma", true);
    const struct {
        const wchar_t *windowClass, *text;
        DWORD style, extendedStyle;
        struct {
            int left, top, width, height;
        } place;
        HFONT font;
    } controls[] = {
        {L"STATIC", L"X² +", SS_LEFTNOWORDWRAP, 0, {88, 40, 20, 14}, arial},
        {L"STATIC", L"X +", SS_LEFTNOWORDWRAP, 0, {181, 40, 16, 14}, arial},
        {L"STATIC", L"= 0", SS_LEFTNOWORDWRAP, 0, {260, 40, 15, 14}, arial},
        {L"STATIC", L"x'=", SS_LEFTNOWORDWRAP, 0, {143, 92, 14, 14}, arial},
        {L"STATIC", L"x''=", SS_LEFTNOWORDWRAP, 0, {142, 147, 16, 14}, arial},
        {L"EDIT", L"A", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {32, 37, 50, 21}, tahoma},
        {L"EDIT", L"B", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {125, 37, 50, 21}, tahoma},
        {L"EDIT", L"C", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {204, 37, 50, 21}, tahoma},
        {L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {166, 90, 88, 21}, tahoma},
        {L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, {166, 144, 88, 21}, tahoma},
        {L"BUTTON", L"Calcula Raizes", WS_TABSTOP | BS_PUSHBUTTON, 0, {32, 88, 97, 25}, buttons},
        {L"BUTTON", L"Limpa Tela", WS_TABSTOP | BS_PUSHBUTTON, 0, {32, 142, 97, 25}, buttons},
        {L"BUTTON", L"Instruções", WS_TABSTOP | BS_PUSHBUTTON, 0, {32, 192, 97, 25}, buttons},
    };
    for (const auto& control : controls) {
        const HWND child =
            CreateWindowExW(control.extendedStyle, control.windowClass, control.text,
                            WS_CHILD | WS_VISIBLE | control.style, control.place.left, control.place.top,
                            control.place.width, control.place.height, window, nullptr, instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
