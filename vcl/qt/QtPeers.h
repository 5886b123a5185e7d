// The Qt side of forms and controls, shared by the peers and the backend.
#pragma once

#include <QAccessible>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "../core/Backend.h"

namespace vcl::qt {

// A form's top-level widget; tells when the user closes it.
class FormWindow : public QWidget {
public:
    std::function<void()> closed;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// What screen readers see of the layer's widgets: a form as a frame named by
// its caption, not as a pane; an edit box through a text interface of the
// layer's own, which answers every offset and boundary they ask for.
QAccessibleInterface* LayerAccessible(const QString& className, QObject* object);

// Proportional sans-serif faces most machines have, the metric twin of
// Arial first: where a face is missing, fontconfig may give any face at
// all in its place, even a monospaced one.
QStringList ProportionalFaces();

// Calls back when the desktop's palette changes, as it does with its theme.
class PaletteWatch : public QObject {
public:
    explicit PaletteWatch(std::function<void()> changed) : changed_(std::move(changed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> changed_;
    bool applying_ = false;  // the callback's own change of the palette
};

// Owns one widget and hands it the properties every kind shares.
class QtPeer : public backend::Peer {
public:
    explicit QtPeer(std::unique_ptr<QWidget> widget);
    QWidget& Widget() const { return *widget_; }

    void SetName(const String& name) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetColor(TColor color) override;
    void SetBackdrop(TColor color) override;
    void SetFont(const TFont& font) override;
    void SetAccessibleName(const String& name) override;
    void Announce(const String& text) override;

private:
    // Sets the colours the control has of its own. A system colour is left
    // to the palette role that holds it, which follows the desktop's theme;
    // one painted in another role is looked up, now and at every change.
    void ApplyColors();

    std::unique_ptr<QWidget> widget_;
    PaletteWatch paletteWatch_{[this] { ApplyColors(); }};
    std::optional<TColor> color_;
    TColor backdrop_ = clBtnFace;
    TColor textColor_ = clWindowText;
};

}  // namespace vcl::qt
