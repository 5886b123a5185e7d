// The native windows behind forms and controls, shared by the peers and the
// backend's application part.
#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "../core/Backend.h"

namespace vcl::win32 {

inline constexpr wchar_t kFormClass[] = L"VclForm";
inline constexpr wchar_t kNameProperty[] = L"VclName";

// The form's window procedure; registered with the form class.
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Raises an Exception with the system's text for its last error.
[[noreturn]] void ThrowLastError();

// The name of the program's icon resource, once known, for every form.
extern std::wstring applicationIcon;

// Whether a message carries a device context or a pointer to drawing: the
// system only ever sends these, from the window's own thread.
bool CarriesDrawing(UINT message);

// How many message boxes are open: while one is, no form closes at another
// program's request (the box is the user's to answer first).
extern int messageBoxesOpen;

// The program's icon at a size in pixels, from the image of its resource
// that fits it best, for the caller to destroy; null without one.
HICON LoadApplicationIcon(int size);

class FormPeer;

// A native font shared by the controls drawn in it, deleted with the last.
using SharedFont = std::shared_ptr<std::remove_pointer_t<HFONT>>;

// Owns one native window; a control is listed by the form it sits on, and
// a form in the program's list of forms. Nothing is found from a value the
// window carries, which any program can change.
class Win32Peer : public backend::Peer {
public:
    struct Bounds {
        int left, top, width, height;
        bool operator==(const Bounds&) const = default;
    };

    // A window made at bounds (as the description has them, at 96 DPI).
    Win32Peer(HWND handle, Bounds bounds, std::function<void()> clicked, FormPeer* form = nullptr);
    ~Win32Peer() override;
    Win32Peer(const Win32Peer&) = delete;
    Win32Peer& operator=(const Win32Peer&) = delete;

    HWND Handle() const { return handle_; }

    void SetName(const String& name) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetText(const String& text) override;
    String GetText() const override;
    void SetColor(TColor color) override;
    void SetBackdrop(TColor color) override;
    void SetFont(const TFont& font) override;
    void SetAccessibleName(const String& name) override;
    void Announce(const String& text) override;

    // Hands the name given to the accessibility interface, which a form
    // does only once it has painted.
    void ApplyAccessibleName();

    void Clicked() const;
    // The pixels per inch the control is drawn at: its monitor's.
    virtual int Dpi() const;
    // Whether its form has painted, after which names go to the
    // accessibility interface at once.
    virtual bool FormHasPainted() const;
    // Draws the control again at its form's DPI, which has changed.
    void Rescale();
    // The text colour as the desktop's theme has it now, legible on the
    // colour the text stands on.
    COLORREF TextColor() const;
    // The background brush, and its colour now; null while the control has
    // no colour of its own.
    HBRUSH Brush() const { return brush_; }
    COLORREF BackgroundColor() const;

protected:
    // A length of the description, at 96 DPI, in pixels at the control's DPI.
    int Scaled(int length) const { return MulDiv(length, Dpi(), 96); }
    // Places and sizes the native window at the control's DPI.
    virtual void ApplyBounds();
    HFONT FontHandle() const { return fontHandle_.get(); }

    Bounds bounds_;  // as the description has them, at 96 DPI

private:
    void ApplyFont();

    HWND handle_;
    std::function<void()> clicked_;
    FormPeer* form_;
    std::optional<TFont> font_;  // as the description has it
    SharedFont fontHandle_;
    std::optional<TColor> color_;
    HBRUSH brush_ = nullptr;  // a system colour's brush is the system's, not deleted
    bool ownsBrush_ = false;
    ATOM name_ = 0;
    std::wstring accessibleName_;
    bool annotated_ = false;  // has an accessible name of its own
    TColor textColor_ = clWindowText;
    TColor backdrop_ = clBtnFace;
};

class FormPeer : public Win32Peer {
public:
    FormPeer();
    ~FormPeer() override;
    // The program's own form of that handle, from its list; null for any other window.
    static FormPeer* Find(HWND handle);

    int Dpi() const override { return dpi_; }
    bool FormHasPainted() const override { return painted_; }
    // The window is now on a monitor of that DPI: drawn at it, where it is.
    void DpiChanged(int dpi);

    // The form's own control of that handle, from the form's own list; null
    // for any other window, which the form never trusts with a call.
    const Win32Peer* Control(HWND handle) const;
    void Adopt(Win32Peer& control) { controls_.push_back(&control); }
    void Release(Win32Peer& control) {
        std::erase(controls_, &control);
        std::erase(tabStops_, control.Handle());
    }
    // Puts the tab stops in this order, which the dialog manager follows:
    // only those from the first that is not where it was.
    void OrderTabStops(const std::vector<HWND>& order);

    // The window has painted: the accessibility interface, and the libraries
    // it loads, come only now, so that nothing waits for them at start.
    void Painted();

    // The control that had the focus when the form was last deactivated.
    HWND focused = nullptr;
    bool closed = false;

private:
    void ApplyBounds() override;
    // The big and the small icon, for the title bar, the task bar and
    // Alt+Tab, drawn from the images of the form's DPI.
    void ApplyIcons();

    std::vector<Win32Peer*> controls_;
    std::vector<HWND> tabStops_;  // as last put in order
    int dpi_;
    bool painted_ = false;
    struct Icon {
        HICON handle = nullptr;
        Icon() = default;
        Icon(const Icon&) = delete;
        Icon& operator=(const Icon&) = delete;
        ~Icon() {
            if (handle != nullptr) DestroyIcon(handle);
        }
    } bigIcon_, smallIcon_;
};

}  // namespace vcl::win32
