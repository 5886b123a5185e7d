// The toolkit's application, event loop, message boxes and resources.
#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "../core/Backend.h"
#include "QtIcon.h"
#include "QtPeers.h"
#include "QtText.h"

namespace vcl::backend {

namespace {

QApplication* application = nullptr;

QtMessageHandler toolkitHandler = nullptr;

// The toolkit stops the program when no display it can use is reachable:
// say so plainly and end with 1, rather than abort and suggest a reinstall.
void NoDisplayIsFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        toolkitHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                 QStringLiteral("este programa precisa de uma sessão gráfica, e não conseguiu abrir nenhuma tela.")
                     .toLocal8Bit()
                     .constData());
    std::_Exit(1);
}

}  // namespace

void InitializeToolkit() {
    if (application != nullptr) return;
    // The toolkit sees the program's name and nothing of its command line.
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    // Fontconfig reads its configuration and caches while the toolkit
    // connects to the display, rather than after; the toolkit then finds it
    // ready, before it lays out the first text.
    std::thread fonts([] { FcInit(); });
    // The only fatal message while the toolkit starts is that of the displays.
    toolkitHandler = qInstallMessageHandler(NoDisplayIsFatal);
    application = new QApplication(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    fonts.join();
    static const bool accessibleForms = [] {
        QAccessible::installFactory(qt::FormAccessible);
        return true;
    }();
    (void)accessibleForms;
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
    qt::SetIconAfterFirstPaint(QString::fromLatin1(resourceName));
}

void SetApplicationId(const String& id) {
    QGuiApplication::setDesktopFileName(qt::ToQString(id));  // Wayland's app_id
}

void SetApplicationName(const String& name) {
    QCoreApplication::setApplicationName(qt::ToQString(name));  // the class in X11's WM_CLASS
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
    // With the toolkit ended there is no box to show: the message goes to standard error.
    if (application == nullptr) {
        const String line = title.empty() ? text : title + ": " + text;
        std::fprintf(stderr, "%s\n", qt::ToQString(line).toLocal8Bit().constData());
        return;
    }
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
