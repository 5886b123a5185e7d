/*
 * Runs an action while a timer watches for modal message boxes, recording each and pressing OK.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action,
                                 const std::function<void(const SeenBox&)>& whileOpen) {
    std::vector<SeenBox> seen;
    QTimer poll;
    poll.setInterval(1);
    // The action blocks while a box is open, so this relies on the box's own event loop to fire
    // the timer.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.push_back({box->windowTitle(), box->text(), box->icon()});
        if (whileOpen) whileOpen(seen.back());
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    return seen;
}
