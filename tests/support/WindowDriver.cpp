#include "WindowDriver.h"

#include <QApplication>
#include <QTest>
#include <stdexcept>

WindowDriver::WindowDriver(const QString& windowName) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == windowName) window_ = top;
    }
    if (window_ == nullptr) throw std::runtime_error("no window " + windowName.toStdString());
}

void WindowDriver::Type(const QString& box, const QString& text) const {
    auto& edit = Find<QLineEdit>(box);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

void WindowDriver::Click(const QString& button) const {
    QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton);
}

QStringList WindowDriver::Texts(const QStringList& boxes) const {
    QStringList texts;
    for (const QString& box : boxes) texts << Text(box);
    return texts;
}
