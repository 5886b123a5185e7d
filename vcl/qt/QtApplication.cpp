// The toolkit's application, event loop, message boxes and resources.
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <cerrno>

#include "../core/Backend.h"
#include "QtPeers.h"
#include "QtText.h"

namespace vcl::backend {

namespace {

QApplication* application = nullptr;

}  // namespace

void InitializeToolkit() {
    if (application != nullptr) return;
    // The toolkit sees the program's name and nothing of its command line.
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    application = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The program speaks Brazilian Portuguese whatever the locale, and so
    // does what the toolkit itself writes: menus, buttons of message boxes.
    auto* translator = new QTranslator(application);
    if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

void FinalizeToolkit() {
    delete application;
    application = nullptr;
}

char UserDecimalSeparator() {
    const String separator = qt::FromQString(QLocale::system().decimalPoint());
    return separator.size() == 1 && separator[0] != '?' ? separator[0] : '.';
}

std::optional<String> LoadResource(const String& name) {
    QFile file(":/" + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return String(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void SetApplicationIcon(const String& resourceName) {
    const QIcon icon(":/" + QString::fromLatin1(resourceName));
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

void RunUntilClosed(Peer& form) {
    auto& window = static_cast<qt::FormWindow&>(static_cast<qt::QtPeer&>(form).Widget());
    QEventLoop loop;
    window.closed = [&loop] { loop.quit(); };
    window.show();
    loop.exec();
    window.closed = nullptr;
}

void ShowMessageBox(const String& title, const String& text, MessageKind kind) {
    // The control that had the focus has it again once the box is closed,
    // whether or not the desktop gives the window back its activation.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    {
        QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                        qt::ToQString(title), qt::ToQString(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    if (focused != nullptr) {
        focused->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace vcl::backend
