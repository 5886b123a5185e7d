// The Windows floor: the main window written straight against the Win32
// API, with the same 13 controls, fonts and colours, and the program's own
// manifest, without the component layer; it reads only the places of its
// controls from the form description, as the program does.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string_view>

#include "FormLayout.h"

namespace {

// Shared by the window class, for the form's background, and WindowProc, for the labels', so it
// must be set before the window is created.
HBRUSH teal = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
            // A label asks its parent for colours before it paints: the returned brush fills its
            // background, and transparent mode keeps the text from drawing a box of another colour
            // over it.
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(teal);
        // Makes GetMessageW return 0, which ends the loop in WinMain.
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HFONT Font(const wchar_t* name, bool boldItalic) {
    // A negative height asks for 11 pixels of character height, without the internal leading that
    // a positive one would include.
    return CreateFontW(-11, 0, 0, 0, boldItalic ? FW_BOLD : FW_NORMAL, boldItalic, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name);
}

// The form description among the resources, as the program finds it.
FormLayout ReadLayout(HINSTANCE instance) {
    const HRSRC resource = FindResourceW(instance, L"TFORM1", MAKEINTRESOURCEW(10));  // RT_RCDATA
    const auto* text = static_cast<const char*>(LockResource(LoadResource(instance, resource)));
    // The resource is raw bytes with no promised terminator, so the length comes from
    // SizeofResource.
    return ReadFormLayout(std::string_view(text, SizeofResource(instance, resource)));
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
    const FormLayout layout = ReadLayout(instance);
    RECT frame{0, 0, layout.clientWidth, layout.clientHeight};
    // Grows the client area to the whole window, so left and top become negative: with a border of
    // 8, a width of w runs from -8 to w + 8, and the window gets w + 16.
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
    const HWND window =
        CreateWindowExW(WS_EX_CONTROLPARENT, L"BenchWindow", L"Calcula Raizes da Equaçao do 2º Grau", style, 0, 0,
                        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    const HFONT arial = Font(L"Arial", false), tahoma = Font(L"Tahoma", false), buttons = Font(L"Tahoma", true);
    // The order of creation is the order of the Tab key, so moving a row with WS_TABSTOP changes
    // how the keyboard walks through the form.
    const struct {
        const char* name;
        const wchar_t *windowClass, *text;
        DWORD style, extendedStyle;
        HFONT font;
    } controls[] = {
        {"Label2", L"STATIC", L"X² +", SS_LEFTNOWORDWRAP, 0, arial},
        {"Label3", L"STATIC", L"X +", SS_LEFTNOWORDWRAP, 0, arial},
        {"Label4", L"STATIC", L"= 0", SS_LEFTNOWORDWRAP, 0, arial},
        {"Label1", L"STATIC", L"x'=", SS_LEFTNOWORDWRAP, 0, arial},
        {"Label5", L"STATIC", L"x''=", SS_LEFTNOWORDWRAP, 0, arial},
        {"Edit1", L"EDIT", L"A", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, tahoma},
        {"Edit2", L"EDIT", L"B", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, tahoma},
        {"Edit3", L"EDIT", L"C", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, tahoma},
        {"Edit4", L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, tahoma},
        {"Edit5", L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, tahoma},
        {"Button1", L"BUTTON", L"Calcula Raizes", WS_TABSTOP | BS_PUSHBUTTON, 0, buttons},
        {"Button2", L"BUTTON", L"Limpa Tela", WS_TABSTOP | BS_PUSHBUTTON, 0, buttons},
        {"Button3", L"BUTTON", L"Instruções", WS_TABSTOP | BS_PUSHBUTTON, 0, buttons},
    };
    for (const auto& control : controls) {
        const Place place = layout.Of(control.name);
        const HWND child = CreateWindowExW(control.extendedStyle, control.windowClass, control.text,
                                           WS_CHILD | WS_VISIBLE | control.style, place.left, place.top, place.width,
                                           place.height, window, nullptr, instance, nullptr);
        // Without this a control draws in the system font; no redraw is asked for, since the
        // window is still hidden.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
    }
    ShowWindow(window, SW_SHOW);
    // Paints at once instead of when the message queue runs empty.
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and the other dialog keys; a message it has processed must not be dispatched
        // a second time.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
