// Drives a window of the program in process, as a user would: finds its
// widgets by their component names, types, clicks and reads.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

class WindowDriver {
public:
    explicit WindowDriver(const QString& windowName);

    QWidget& Window() const { return *window_; }
    template <class Widget = QWidget>
    Widget& Find(const QString& name) const {
        auto* widget = window_->findChild<Widget*>(name);
        if (widget == nullptr) throw std::runtime_error("no widget " + name.toStdString());
        return *widget;
    }

    // Replaces the box's text with the keys typed.
    void Type(const QString& box, const QString& text) const;
    void Click(const QString& button) const;
    QString Text(const QString& box) const { return Find<QLineEdit>(box).text(); }
    // The texts of the named boxes, in order.
    QStringList Texts(const QStringList& boxes) const;

private:
    QWidget* window_ = nullptr;
};
