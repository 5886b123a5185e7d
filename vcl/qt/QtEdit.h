// The layer's edit box on Qt, and what screen readers see of it.
#pragma once

#include <QAccessibleInterface>
#include <QFocusEvent>
#include <QLineEdit>

namespace vcl::qt {

// An edit box as the platform's behave: one reached by the keyboard, at start
// or when its window comes back, holds its whole text selected, so that
// typing replaces it; a click places the caret.
class LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason) selectAll();
    }
};

// The box's accessible interface: the toolkit's own, but for its text, which
// the layer answers itself, for every offset and boundary a screen reader
// can ask (the toolkit's loops forever on some at the end of the text).
QAccessibleInterface* EditAccessible(LineEdit& edit);

}  // namespace vcl::qt
