/*
 * Finds the program's widgets by object name under one visible top-level window, reads their
 * properties and pixels, and sends them QTest's simulated mouse and key events. The constructor
 * picks and activates the window, and named controls are then looked up inside it at each call.
 * Key presses go instead to whichever widget has the application's focus, so a control must be
 * focused first. Message boxes are answered by a timer that fires in the event loop the box itself
 * runs while the action waits. The show counter and the list of announcements are shared by the
 * whole process, and each starts afresh with its own Start function.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "../WindowDriver.h"

struct WindowDriver::Native {
    // Not owned: the program may delete the window, and the driver must not be used after that.
    QWidget* window = nullptr;

    QWidget& Find(const std::string& name) const {
        // Searches children at every depth, but not the window itself, so the form's own name is
        // not found here.
        auto* widget = window->findChild<QWidget*>(QString::fromStdString(name));
        if (widget == nullptr) throw std::runtime_error("no control " + name);
        return *widget;
    }
};

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

Place PlaceOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

Rgb RgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace

WindowDriver::WindowDriver(const std::string& formName) : native_(std::make_unique<Native>()) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Hidden windows are passed over, so one left behind under the same name is not taken; of
        // several visible ones the last in the list is kept.
        if (top->objectName() == QString::fromStdString(formName) && top->isVisible()) native_->window = top;
    }
    if (native_->window == nullptr) throw std::runtime_error("no window " + formName);
    native_->window->activateWindow();
    // Runs the event loop until the window is active or the wait times out. Without an active
    // window the application has no focus widget for the keys to go to.
    if (!QTest::qWaitForWindowActive(native_->window)) throw std::runtime_error("window not active");
}

WindowDriver::~WindowDriver() = default;

std::string WindowDriver::Caption() const {
    return Utf8(native_->window->windowTitle());
}

Place WindowDriver::FormPlace() const {
    const QWidget& window = *native_->window;
    // The position is that of the outer frame, title bar included, while width and height leave
    // the frame out.
    return {window.pos().x(), window.pos().y(), window.width(), window.height()};
}

Rgb WindowDriver::FormColour() const {
    // The colour comes from the palette, not from painted pixels, so a style that draws over it is
    // not noticed.
    const QColor colour = native_->window->palette().color(QPalette::Window);
    return {colour.red(), colour.green(), colour.blue()};
}

bool WindowDriver::HasIcon() const {
    QApplication::processEvents();  // the icon follows the first paint
    // An exact size is asked for: an icon that holds only 16 or 48 pixel images does not count.
    return native_->window->windowIcon().availableSizes().contains(QSize(32, 32));
}

void WindowDriver::ResizeClient(int width, int height) const {
    native_->window->resize(width, height);
    // Lets the resize and the layout that follows from it run, so that places read next are the
    // new ones.
    QApplication::processEvents();
}

void WindowDriver::Close() const {
    native_->window->close();
}

Place WindowDriver::ControlPlace(const std::string& control) const {
    // Relative to the control's parent, which is the client area only for a control placed
    // directly on the form.
    return PlaceOf(native_->Find(control).geometry());
}

bool WindowDriver::IsVisible(const std::string& control) const {
    // False also where the control is shown but a parent is hidden; a control merely covered by
    // another still counts as visible.
    return native_->Find(control).isVisible();
}

namespace {

// A control read as a button, whatever kind of button it is; any other kind
// fails, by name, rather than be taken for one.
QAbstractButton& AsButton(QWidget& widget, const std::string& name) {
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (button == nullptr) throw std::runtime_error(name + " is no button but a " + widget.metaObject()->className());
    return *button;
}

}  // namespace

std::string WindowDriver::Text(const std::string& control) const {
    QWidget& widget = native_->Find(control);
    // The kinds are tried in turn, edit, label, then button; a widget that is none of them throws
    // from AsButton with its class name.
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return Utf8(edit->text());
    if (auto* label = qobject_cast<QLabel*>(&widget)) return Utf8(label->text());
    return Utf8(AsButton(widget, control).text());
}

NativeFont WindowDriver::Font(const std::string& control) const {
    const QFont font = native_->Find(control).font();
    // Qt gives a pixel size of -1 for a font set in points, so the height means something only for
    // fonts set in pixels.
    return {Utf8(font.family()), font.pixelSize(), font.bold(), font.italic()};
}

Pixels WindowDriver::Grab(const std::string& control) const {
    // From the window, so that a control without a background shows what it is drawn on.
    QApplication::processEvents();
    const QImage image = native_->window->grab(native_->Find(control).geometry()).toImage();
    // The size is taken from the image, not from the control: on a screen scaled by 2 the image
    // has twice as many pixels each way.
    Pixels pixels{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y) {
        // Pushed row after row, the order in which Pixels::At computes its index.
        for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(RgbOf(QColor(image.pixel(x, y))));
    }
    return pixels;
}

Painted WindowDriver::Colours(const std::string& control) const {
    return PaintedIn(Grab(control));
}

std::string WindowDriver::AccessibleName(const std::string& control) const {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&native_->Find(control));
    // A widget without an accessible interface reads as an empty name, not as a failure.
    return accessible != nullptr ? Utf8(accessible->text(QAccessible::Name)) : "";
}

bool WindowDriver::CarriesGivenNames() {
    return true;
}

int WindowDriver::CaptionWidth(const std::string& control) const {
    const QWidget& widget = native_->Find(control);
    return widget.fontMetrics().horizontalAdvance(QString::fromStdString(Text(control)));
}

void WindowDriver::Type(const std::string& box, const std::string& text) const {
    QWidget& edit = native_->Find(box);
    // Selecting all and deleting comes first, or the keys would add to the old text; an empty text
    // therefore just clears the box. The text is sent as single key clicks, so the box's own key
    // handling and change signals run for each.
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, QString::fromStdString(text));
}

void WindowDriver::TypeKeys(const std::string& text) const {
    // Lets a focus change still in the queue take effect before the focus widget is asked for.
    // Some control must have the focus.
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
}

void WindowDriver::Click(const std::string& control) const {
    QTest::mouseClick(&native_->Find(control), Qt::LeftButton);
}

void WindowDriver::Activate(const std::string& button) const {
    // Emits the button's signals without a mouse event, which is why the focus stays; a disabled
    // button does nothing.
    AsButton(native_->Find(button), button).click();
}

void WindowDriver::Focus(const std::string& control) const {
    native_->Find(control).setFocus();
}

std::string WindowDriver::Focused() const {
    QApplication::processEvents();  // an activation the window system has queued
    return QApplication::focusWidget() ? Utf8(QApplication::focusWidget()->objectName()) : "";
}

void WindowDriver::Press(Key key) const {
    // Indexed by Key's value, so the rows must stay in the order of that enum: Key::KeypadEnter is
    // 3 and picks the fourth row. Qt calls the main key Return and keeps Enter for the keypad.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Tab, {}},    {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_Space, {}},  {Qt::Key_Escape, {}}};
    const auto& pressed = keys[static_cast<int>(key)];
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), pressed.key, pressed.modifiers);
}

std::vector<SeenMessage> AnswerMessages(const std::function<void()>& action,
                                        const std::function<void(const SeenMessage&)>& whileOpen) {
    std::vector<SeenMessage> seen;
    // Declared after the list its handler writes to, so it is destroyed first, and no tick can
    // reach a list that is gone. A box still open when the action returns is no longer answered.
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No modal window, or one that is not a message box: it is left alone and looked for again
        // at the next tick.
        if (box == nullptr) return;
        // Recorded before OK is pressed, since the box may not outlive its closing.
        seen.push_back({Utf8(box->windowTitle()), Utf8(box->text()), box->icon() == QMessageBox::Critical});
        if (whileOpen) whileOpen(seen.back());
        // The box must have an OK button. The click ends the box's loop, and the action goes on
        // from where it opened it.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    return seen;
}

bool CanSetDesktopTheme() {
    return true;
}

DesktopTheme SetDesktopTheme(const DesktopTheme& theme) {
    QPalette palette = QApplication::palette();
    const DesktopTheme before{RgbOf(palette.color(QPalette::Base)), RgbOf(palette.color(QPalette::Text)),
                              RgbOf(palette.color(QPalette::Button)), RgbOf(palette.color(QPalette::ButtonText))};
    const auto colour = [](const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    // Four theme colours fill six palette roles: the window text also colours labels, and the
    // button face also the form's background.
    palette.setColor(QPalette::Base, colour(theme.window));
    palette.setColor(QPalette::Text, colour(theme.windowText));
    palette.setColor(QPalette::WindowText, colour(theme.windowText));
    palette.setColor(QPalette::Window, colour(theme.buttonFace));
    palette.setColor(QPalette::Button, colour(theme.buttonFace));
    palette.setColor(QPalette::ButtonText, colour(theme.buttonText));
    QApplication::setPalette(palette);
    // Delivers the palette change to the widgets before the caller reads their colours.
    QApplication::processEvents();
    return before;
}

namespace {

// Installed on the application, it sees events for every object in the main thread before they are
// delivered, and so catches a window that is shown and destroyed at once.
class ShowCounter : public QObject {
public:
    QString name;
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only top-level widgets count, so a child control of the same name adds nothing.
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() && widget->objectName() == name) {
            ++shows;
        }
        // False passes the event on; true would keep the window from ever hearing that it was
        // shown.
        return false;
    }
};

// Kept to the end of the process, past the toolkit's last object.
ShowCounter& Counter() {
    static auto* const counter = new ShowCounter;
    return *counter;
}

}  // namespace

// On the application running now, which may not be the one of an earlier test.
void StartCountingShows(const std::string& formName) {
    // Installing the same filter again on one application does not double it, so a show is still
    // counted once.
    QApplication::instance()->installEventFilter(&Counter());
    Counter().name = QString::fromStdString(formName);
    Counter().shows = 0;
}

int ShowsCounted() {
    return Counter().shows;
}

namespace {

std::vector<std::string> announcements;

// What a screen reader hears: Qt 6.8's announcements, and before them each
// notification as it is shown.
void Hear(QAccessibleEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type() == QAccessible::Announcement) {
        announcements.push_back(Utf8(static_cast<QAccessibleAnnouncementEvent&>(event).message()));
    }
#endif
    QAccessibleInterface* shown = event.type() == QAccessible::ObjectShow ? event.accessibleInterface() : nullptr;
    if (shown != nullptr && shown->role() == QAccessible::Notification) {
        announcements.push_back(Utf8(shown->text(QAccessible::Name)));
    }
}

}  // namespace

bool StartHearingAnnouncements() {
    announcements.clear();
    // The handler is installed once in the process; later calls only clear the list and return the
    // first answer.
    static const bool listening = [] {
        static const QAccessible::UpdateHandler toolkit =
            QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
                Hear(*event);
                // Passes the event on to the handler that was there before, which would otherwise
                // be cut off. It is kept in a static because a lambda used as a plain function
                // pointer cannot capture.
                if (toolkit != nullptr) toolkit(event);
            });
        QAccessible::setActive(true);    // as when a screen reader is there
        return QAccessible::isActive();  // not on Qt 6.4's offscreen platform
    }();
    return listening;
}

std::vector<std::string> HeardAnnouncements() {
    QApplication::processEvents();  // a notification is shown from the event loop
    return announcements;
}

void RunSoon(std::function<void()> function) {
    // Runs once control returns to an event loop, which may be that of a message box opened
    // meanwhile.
    QTimer::singleShot(0, std::move(function));
}

bool AnyWindowVisible() {
    // Top-level windows of whatever name count, message boxes included.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) return true;
    }
    return false;
}
