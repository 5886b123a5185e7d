// The Qt side of forms and controls, shared by the peers and the backend.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "../core/Backend.h"

namespace vcl::qt {

// A form's top-level widget; tells when the user closes it.
class FormWindow : public QWidget {
public:
    std::function<void()> closed;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Owns one widget and hands it the properties every kind shares.
class QtPeer : public backend::Peer {
public:
    explicit QtPeer(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}
    QWidget& Widget() const { return *widget_; }

    void SetName(const String& name) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetColor(TColor color) override;
    void SetFont(const TFont& font) override;

private:
    std::unique_ptr<QWidget> widget_;
};

}  // namespace vcl::qt
