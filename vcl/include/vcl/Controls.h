// Controls: the visible components, each backed by a native window or widget.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "Classes.h"
#include "Graphics.h"

namespace vcl::backend {
class Peer;
enum class PeerKind;
}  // namespace vcl::backend

class TWinControl;

// What controls ask of the program around them: whether a click may start
// a command now, and where an exception that a handler throws goes.
class TControlHost {
public:
    virtual bool AcceptsClicks() const = 0;
    virtual void HandleException(std::exception_ptr Error) = 0;

protected:
    ~TControlHost() = default;
};

// The host of every control; the application installs itself.
void SetControlHost(TControlHost* Host);

// Every property is kept here and handed to the native control, which is
// made when the control gets its parent (a windowed container makes its
// own at once).
class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int Value) { SetBounds(Value, top_, width_, height_); }
    void SetTop(int Value) { SetBounds(left_, Value, width_, height_); }
    void SetWidth(int Value) { SetBounds(left_, top_, Value, height_); }
    void SetHeight(int Value) { SetBounds(left_, top_, width_, Value); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    bool Visible() const { return visible_; }
    void SetVisible(bool Value);

    TColor Color() const { return color_.value_or(defaultColor_); }
    void SetColor(TColor Value);
    // The colour its text is drawn on: its own, or for a label without one,
    // its parent's.
    TColor Backdrop() const;

    // Setting a font detaches the control from its parent's font.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& Value);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool Value);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int Value);
    bool TabStop() const { return tabStop_; }

    String GetText() const;
    void SetText(const String& Value);

    // What screen readers call the control; unset: its text, as the toolkit has it.
    void SetAccessibleName(const String& Value);
    // A polite live region: a text the program writes into it is announced
    // once, with the control's accessible name, and the focus stays where it is.
    void SetLiveRegion(bool Value) { liveRegion_ = Value; }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* AParent);
    // Takes its parent's font again, if it follows its parent's.
    void ParentFontChanged();
    // Its text may stand on its parent's colour, which has changed.
    void ParentColorChanged();

    // The native side; null until the control has a parent.
    vcl::backend::Peer* Peer() const { return peer_.get(); }

    void SetName(const String& Name) override;

    TNotifyEvent OnClick;
    // Calls OnClick, unless the host takes no clicks now; an exception it
    // throws goes to the host, and the program goes on.
    void Click();

protected:
    TControl(TComponent* AOwner, vcl::backend::PeerKind Kind);
    void CreatePeer(vcl::backend::Peer* ParentPeer);
    // Changes the font without touching ParentFont, as inheriting does.
    void ApplyFont(const TFont& Value);
    virtual void FontChanged() {}
    virtual void ColorChanged() {}

private:
    vcl::backend::PeerKind kind_;
    std::unique_ptr<vcl::backend::Peer> peer_;
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    TColor defaultColor_;
    std::optional<TColor> color_;
    TFont font_;
    bool parentFont_ = true;
    int tabOrder_ = -1;
    bool tabStop_;
    String text_;
    String accessibleName_;
    bool liveRegion_ = false;
};

// A control that holds others on its native window: the list of them, the
// order in which Tab visits them, and the native parent they sit on.
class TWinControl : public TControl {
public:
    // Called by a control as it takes this parent, and as it leaves it.
    void InsertControl(TControl& Control);
    void RemoveControl(TControl& Control);
    // Hands the native side the order in which Tab visits the controls.
    void UpdateTabOrder();
    // Makes the native window, if it is not made yet: a form's is made when
    // it is first needed, with every property it has by then.
    void HandleNeeded();

protected:
    using TControl::TControl;
    // The controls that follow this one's font take it.
    void FontChanged() override;
    // The controls drawn on this one's colour are told of it.
    void ColorChanged() override;

private:
    std::vector<TControl*> controls_;
};
