#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "../WindowDriver.h"

struct WindowDriver::Native {
    QWidget* window = nullptr;

    QWidget& Find(const std::string& name) const {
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

}  // namespace

WindowDriver::WindowDriver(const std::string& formName) : native_(std::make_unique<Native>()) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QString::fromStdString(formName) && top->isVisible()) native_->window = top;
    }
    if (native_->window == nullptr) throw std::runtime_error("no window " + formName);
    native_->window->activateWindow();
    if (!QTest::qWaitForWindowActive(native_->window)) throw std::runtime_error("window not active");
}

WindowDriver::~WindowDriver() = default;

std::string WindowDriver::Caption() const {
    return Utf8(native_->window->windowTitle());
}

Place WindowDriver::FormPlace() const {
    const QWidget& window = *native_->window;
    return {window.pos().x(), window.pos().y(), window.width(), window.height()};
}

Rgb WindowDriver::FormColour() const {
    const QColor colour = native_->window->palette().color(QPalette::Window);
    return {colour.red(), colour.green(), colour.blue()};
}

bool WindowDriver::HasIcon() const {
    return native_->window->windowIcon().availableSizes().contains(QSize(32, 32));
}

void WindowDriver::ResizeClient(int width, int height) const {
    native_->window->resize(width, height);
    QApplication::processEvents();
}

void WindowDriver::Close() const {
    native_->window->close();
}

Place WindowDriver::ControlPlace(const std::string& control) const {
    return PlaceOf(native_->Find(control).geometry());
}

bool WindowDriver::IsVisible(const std::string& control) const {
    return native_->Find(control).isVisible();
}

std::string WindowDriver::Text(const std::string& control) const {
    QWidget& widget = native_->Find(control);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return Utf8(edit->text());
    if (auto* label = qobject_cast<QLabel*>(&widget)) return Utf8(label->text());
    return Utf8(qobject_cast<QPushButton*>(&widget)->text());
}

NativeFont WindowDriver::Font(const std::string& control) const {
    const QFont font = native_->Find(control).font();
    return {Utf8(font.family()), font.pixelSize(), font.bold(), font.italic()};
}

void WindowDriver::Type(const std::string& box, const std::string& text) const {
    QWidget& edit = native_->Find(box);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, QString::fromStdString(text));
}

void WindowDriver::Click(const std::string& button) const {
    QTest::mouseClick(&native_->Find(button), Qt::LeftButton);
}

void WindowDriver::Focus(const std::string& control) const {
    native_->Find(control).setFocus();
}

std::string WindowDriver::Focused() const {
    return QApplication::focusWidget() ? Utf8(QApplication::focusWidget()->objectName()) : "";
}

void WindowDriver::Press(Key key) const {
    const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape};
    QTest::keyClick(QApplication::focusWidget(), keys[static_cast<int>(key)]);
}

std::vector<SeenMessage> AnswerMessages(const std::function<void()>& action,
                                        const std::function<void(const SeenMessage&)>& whileOpen) {
    std::vector<SeenMessage> seen;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.push_back({Utf8(box->windowTitle()), Utf8(box->text()), box->icon() == QMessageBox::Critical});
        if (whileOpen) whileOpen(seen.back());
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    return seen;
}

void RunSoon(std::function<void()> function) {
    QTimer::singleShot(0, std::move(function));
}

bool AnyWindowVisible() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) return true;
    }
    return false;
}
