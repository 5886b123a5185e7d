// Before Qt 6.8 the toolkit has no announcements; this says a text to
// screen readers as a notification of the window's instead.
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

namespace vcl::qt {

// Says text through a notification of control's window: a widget of no
// size, shown with the text as its name, which screen readers speak as it
// appears. Texts given in one turn of the event loop go in one
// notification, as each would cut the one before it short.
void Notify(QWidget& control, const QString& text);

// The notification's accessible side, or nullptr for any other object.
QAccessibleInterface* NoticeAccessible(QObject* object);

}  // namespace vcl::qt
