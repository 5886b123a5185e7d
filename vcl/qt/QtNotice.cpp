#include "QtNotice.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <QTimer>

namespace vcl::qt {
namespace {

class Notice : public QWidget {
public:
    explicit Notice(QWidget& window) : QWidget(&window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(0, 0);
    }

    void Add(const QString& text) {
        if (pending_.isEmpty()) QTimer::singleShot(0, this, [this] { Show(); });
        pending_ << text;
    }

private:
    // Hidden and shown again, as a screen reader speaks it when it appears.
    void Show() {
        hide();
        setAccessibleName(pending_.join(QStringLiteral(". ")));
        pending_.clear();
        show();
    }

    QStringList pending_;
};

}  // namespace

void Notify(QWidget& control, const QString& text) {
    QWidget& window = *control.window();
    // Not findChild: that casts by the meta-object, which Notice does not have.
    for (QObject* child : window.children()) {
        if (auto* notice = dynamic_cast<Notice*>(child)) return notice->Add(text);
    }
    (new Notice(window))->Add(text);  // owned by its window
}

QAccessibleInterface* NoticeAccessible(QObject* object) {
    auto* notice = dynamic_cast<Notice*>(object);
    return notice != nullptr ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

}  // namespace vcl::qt
