// The toolkit's application, event loop, message boxes and resources.
#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTranslator>

#include <fcntl.h>
#include <langinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "../core/Backend.h"
#include "QtIcon.h"
#include "QtPeers.h"
#include "QtText.h"

namespace vcl::backend {

namespace {

QApplication* application = nullptr;

QtMessageHandler toolkitHandler = nullptr;

// What the toolkit says while it starts, held back until it has a screen.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;

// The platform the session asked for whose plugin the toolkit did not find
// (a Wayland session where the toolkit's Wayland support is not installed),
// as the toolkit said it while starting; empty if none.
QString MissingPlatform() {
    static const QRegularExpression missing(QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]+)")re"));
    for (const HeldMessage& held : heldMessages) {
        if (const QRegularExpressionMatch found = missing.match(held.text); found.hasMatch()) return found.captured(1);
    }
    return {};
}

// Without a display it can use the toolkit writes several lines, mostly in
// English, then aborts and suggests a reinstall: the user reads one plain
// sentence instead, and the program ends with 1, leaving no core. Where the
// session's own platform has no plugin, the sentence says which, and on
// Wayland which package brings it.
// The sentence is written in the encoding of the user's locale, which the
// toolkit, writing UTF-8 whatever the locale, does not do; in the C locale,
// whose ASCII has no "ã", it stays UTF-8.
[[noreturn]] void NoDisplay() {
    const QString platform = MissingPlatform();
    const QString sentence =
        platform.isEmpty()
            ? QStringLiteral("este programa precisa de uma sessão gráfica, e não conseguiu abrir nenhuma tela.")
            : QStringLiteral("esta sessão gráfica precisa do suporte do Qt a \"%1\", que não está instalado%2.")
                  .arg(platform, platform.startsWith(QLatin1String("wayland"))
                                     ? QStringLiteral(" (no Debian, o pacote qt6-wayland)")
                                     : QString());
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    QStringEncoder encoder(codeset);
    const bool ascii = std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
    const QByteArray bytes = encoder.isValid() && !ascii ? QByteArray(encoder.encode(sentence)) : sentence.toUtf8();
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, bytes.constData());
    std::_Exit(1);
}

// A launcher may start the program with a standard stream closed. The next
// file opened, the display's socket, would then take its number, and what
// the toolkit writes to standard error would go into the socket.
void OpenClosedStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) {
            dup2(opened, stream);
            close(opened);
        }
    }
}

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The only fatal message while the toolkit starts is that of the displays.
    if (type == QtFatalMsg) NoDisplay();
    heldMessages.push_back({type, context.file, context.function, context.category, context.line, message});
}

void ReleaseHeldMessages() {
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file.isNull() ? nullptr : held.file.constData(), held.line,
                                         held.function.isNull() ? nullptr : held.function.constData(),
                                         held.category.isNull() ? nullptr : held.category.constData());
        toolkitHandler(held.type, context, held.text);
    }
    heldMessages.clear();
    heldMessages.shrink_to_fit();
}

// Tab in a message box reaches its text, for a screen reader to read it
// again, whole or piece by piece. The text takes the focus only from the
// first Tab on: as the box opens, screen readers read the text only where
// it takes none, and OK has the focus.
class TextOnTab : public QObject {
public:
    explicit TextOnTab(QMessageBox& box)
        : label_(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))), ok_(box.button(QMessageBox::Ok)) {
        if (label_ == nullptr || ok_ == nullptr) return;
        label_->setFocusPolicy(Qt::NoFocus);  // not the click focus of selectable text
        ok_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool tab =
            event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                                                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab);
        if (tab && label_->focusPolicy() != Qt::StrongFocus) {
            label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            label_->setFocusPolicy(Qt::StrongFocus);
            QWidget::setTabOrder(ok_, label_);
        }
        return false;
    }

private:
    QLabel* label_;
    QAbstractButton* ok_;
};

}  // namespace

void InitializeToolkit() {
    if (application != nullptr) return;
    OpenClosedStandardStreams();
    // The toolkit sees the program's name and nothing of its command line.
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    toolkitHandler = qInstallMessageHandler(HoldWhileStarting);
    application = new QApplication(argc, argv);
    // A platform can start with no screen at all (a framebuffer that is not
    // there); the first window would then abort the program.
    if (QGuiApplication::primaryScreen() == nullptr) NoDisplay();
    qInstallMessageHandler(toolkitHandler);
    ReleaseHeldMessages();
    static const bool accessibleForms = [] {
        QAccessible::installFactory(qt::LayerAccessible);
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
    if (application == nullptr) return;
    // The toolkit's Wayland client cannot be ended safely: Qt 6.4's destroys
    // its display's lock before the event queues that still take it, and
    // Qt 6.8's waits for ever, now and then, for its event thread, which
    // waits for the main thread to read. At the program's end its objects
    // are left to the operating system instead.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) return;
    delete application;
    application = nullptr;
}

char UserDecimalSeparator() {
    const String separator = qt::FromQString(QLocale::system().decimalPoint());
    return separator.size() == 1 && separator[0] != '?' ? separator[0] : '.';
}

// The locale's separator was known at once.
void SettleDecimalSeparator() {}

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
    const int code = loop.exec();
    window.closed = nullptr;
    // The toolkit ends every loop with 1 when it loses its display (Qt 6.11
    // so; earlier ones end the process with 1 themselves, see _exit below):
    // the program ends with that code too, as the session it ran in is gone.
    if (code != 0) std::exit(code);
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
        QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, qt::ToQString(title),
                        qt::ToQString(text), QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        // The desktop's face, unless the fonts' configuration makes that a
        // monospaced one (as where only the package's own fonts are there).
        if (QFontInfo(box.font()).fixedPitch()) {
            QFont font = box.font();
            font.setFamilies(qt::ProportionalFaces());
            font.setStyleHint(QFont::SansSerif);
            box.setFont(font);
        }
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        TextOnTab textOnTab(box);
        box.exec();
    }
    if (focused != nullptr) {
        focused->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace vcl::backend

// Qt's Wayland client (6.8) ends the process with _exit(-1), status 255,
// when its compositor goes away, where Qt on X11 and earlier releases end
// with 1, the status the program gives when its session goes. The toolkit's
// call reaches this definition before the C library's; every other status
// passes as it is.
extern "C" void _exit(int status) {
    syscall(SYS_exit_group, status == -1 ? 1 : status);
    __builtin_unreachable();
}
