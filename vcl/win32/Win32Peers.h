// The native windows behind forms and controls, shared by the peers and the
// backend's application part.
#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <functional>

#include "../core/Backend.h"

namespace vcl::win32 {

inline constexpr wchar_t kFormClass[] = L"VclForm";
inline constexpr wchar_t kNameProperty[] = L"VclName";

// The form's window procedure; registered with the form class.
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The program's icon, once loaded, for every form.
extern HICON applicationIcon;

// Owns one native window, found again from its handle.
class Win32Peer : public backend::Peer {
public:
    Win32Peer(HWND handle, std::function<void()> clicked);
    ~Win32Peer() override;
    Win32Peer(const Win32Peer&) = delete;
    Win32Peer& operator=(const Win32Peer&) = delete;

    static Win32Peer* From(HWND handle);
    HWND Handle() const { return handle_; }

    void SetName(const String& name) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetText(const String& text) override;
    String GetText() const override;
    void SetColor(TColor color) override;
    void SetFont(const TFont& font) override;

    void Clicked() const;
    COLORREF TextColor() const { return textColor_; }
    // The background brush; null while the control has no colour of its own.
    HBRUSH Brush() const { return brush_; }

private:
    HWND handle_;
    std::function<void()> clicked_;
    HFONT font_ = nullptr;
    HBRUSH brush_ = nullptr;
    ATOM name_ = 0;
    COLORREF textColor_ = RGB(0, 0, 0);
};

class FormPeer : public Win32Peer {
public:
    FormPeer();
    void SetBounds(int left, int top, int width, int height) override;
    bool closed = false;
};

}  // namespace vcl::win32
