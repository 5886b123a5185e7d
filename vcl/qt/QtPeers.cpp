// The native widgets behind forms and controls.
//
// What this backend does not do, and why:
// - Announcements are Qt 6.8's QAccessibleAnnouncementEvent; before it they
//   are notifications of the window's (QtNotice.h), which Qt 6.4's offscreen
//   platform does not hear: the announcement row skips there, and the test
//   of Orca itself hears them.
// - On Wayland the toolkit is not ended with the program (FinalizeToolkit):
//   Qt 6.4's and 6.8's clients can crash or hang when ended.
// - The window's icon is set after the first paint, which it would delay.
#include "QtPeers.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <iterator>
#include <utility>

#include "QtEdit.h"
#include "QtIcon.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "QtNotice.h"
#endif
#include "QtText.h"

namespace vcl::qt {
namespace {

constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

bool IsTextRole(QPalette::ColorRole role) {
    return std::find(std::begin(kTextRoles), std::end(kTextRoles), role) != std::end(kTextRoles);
}

// Where the palette keeps a system colour that is painted in the role:
// text takes the text colour of the surface it is drawn on.
QPalette::ColorRole SystemRole(TColor color, QPalette::ColorRole role) {
    switch (color) {
        case clBtnFace: return role == QPalette::Window ? role : QPalette::Button;
        case clWindow: return QPalette::Base;
        default: return IsTextRole(role) ? role : QPalette::Text;
    }
}

QColor ToQColor(TRgb rgb) {
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

QColor ToQColor(TColor color) {
    return ToQColor(ColorToRgb(color));
}

TRgb ToRgb(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

}  // namespace

QStringList ProportionalFaces() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Noto Sans")};
}

namespace {

// The described face, and where it is missing a proportional sans-serif
// one, as the desktop faces that descriptions name are, then the
// sans-serif face the fonts' configuration knows, if any.
QFont ToQFont(const TFont& font) {
    QFont result;
    result.setFamilies(QStringList{ToQString(font.Name)} + ProportionalFaces());
    result.setStyleHint(QFont::SansSerif);
    if (font.Height < 0) {
        result.setPixelSize(-font.Height);
    } else if (font.Height > 0) {
        // A positive height is the whole cell, leading included: from the
        // cell at that many pixels, then down until the cell fits, as a
        // face's cell grows by whole pixels unevenly.
        result.setPixelSize(font.Height);
        int pixels = std::max(1, font.Height * font.Height / std::max(1, QFontMetrics(result).height()));
        result.setPixelSize(pixels);
        while (pixels > 1 && QFontMetrics(result).height() > font.Height) result.setPixelSize(--pixels);
    }
    result.setBold(font.Style.Contains(TFontStyle::fsBold));
    result.setItalic(font.Style.Contains(TFontStyle::fsItalic));
    result.setUnderline(font.Style.Contains(TFontStyle::fsUnderline));
    result.setStrikeOut(font.Style.Contains(TFontStyle::fsStrikeOut));
    return result;
}

class FormPeer : public QtPeer {
public:
    FormPeer() : QtPeer(std::make_unique<FormWindow>()) {}

    void SetBounds(int left, int top, int width, int height) override {
        Widget().move(left, top);  // where the frame goes
        Widget().resize(width, height);
    }
    void SetText(const String& text) override { Widget().setWindowTitle(ToQString(text)); }
    String GetText() const override { return FromQString(Widget().windowTitle()); }
};

class EditPeer : public QtPeer {
public:
    explicit EditPeer(QWidget& parent) : QtPeer(std::make_unique<LineEdit>(&parent)) {}

    void SetText(const String& text) override {
        Edit().setText(ToQString(text));
        Edit().setCursorPosition(0);  // a long text shows its start, not its end
    }
    String GetText() const override { return FromQString(Edit().text()); }

private:
    QLineEdit& Edit() const { return static_cast<QLineEdit&>(Widget()); }
};

// A control with a caption is never smaller than its description says, and
// grows to the right and down to fit its caption in the font that is used,
// which may be wider than the one it was laid out with.
class FittingPeer : public QtPeer {
public:
    using QtPeer::QtPeer;

    void SetBounds(int left, int top, int width, int height) override {
        described_ = QRect(left, top, width, height);
        Fit();
    }
    void SetFont(const TFont& font) override {
        QtPeer::SetFont(font);
        hasFont_ = true;
        Fit();
    }

protected:
    // The size its caption takes, with what it draws around it.
    virtual QSize CaptionSize() const = 0;
    // Measured in the control's own font only, which a new peer gets after
    // its place and caption: no font is loaded just to be replaced.
    void Fit() {
        const QSize caption = hasFont_ ? CaptionSize() : QSize();
        Widget().setGeometry(QRect(described_.topLeft(), described_.size().expandedTo(caption)));
    }

private:
    QRect described_;
    bool hasFont_ = false;
};

class LabelPeer : public FittingPeer {
public:
    explicit LabelPeer(QWidget& parent) : FittingPeer(std::make_unique<QLabel>(&parent)) {
        Label().setTextFormat(Qt::PlainText);
        Label().setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void SetText(const String& text) override {
        Label().setText(ToQString(text));
        Fit();
    }
    String GetText() const override { return FromQString(Label().text()); }

protected:
    QSize CaptionSize() const override { return Label().sizeHint(); }

private:
    QLabel& Label() const { return static_cast<QLabel&>(Widget()); }
};

// Enter clicks a focused button, as Space does, the way the platform's buttons
// behave; Enter elsewhere presses nothing, for no button is the default. A
// focused button is marked, as there, by a dotted rectangle inside its face
// in its text colour, which every theme keeps legible on the face.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 0, Qt::DotLine));
        painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    static constexpr int kFocusInset = 4;
};

class ButtonPeer : public FittingPeer {
public:
    ButtonPeer(QWidget& parent, std::function<void()> clicked) : FittingPeer(std::make_unique<PushButton>(&parent)) {
        Button().setAutoDefault(false);  // Enter in an edit box presses nothing
        QObject::connect(&Button(), &QPushButton::clicked, std::move(clicked));
    }

    void SetText(const String& text) override {
        Button().setText(ToQString(text));
        Fit();
    }
    String GetText() const override { return FromQString(Button().text()); }

protected:
    // The caption inside the frame and the style's margin; not the style's
    // preferred size, which has a minimum width of its own.
    QSize CaptionSize() const override {
        const QStyle& style = *Button().style();
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &Button()) +
                           2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &Button());
        const QFontMetrics metrics = Button().fontMetrics();
        return QSize(metrics.horizontalAdvance(Button().text()), metrics.height()) + QSize(margin, margin);
    }

private:
    QPushButton& Button() const { return static_cast<QPushButton&>(Widget()); }
};

}  // namespace

void FormWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (closed) closed();
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    FormPainted();
}

QAccessibleInterface* LayerAccessible(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<FormWindow*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* edit = dynamic_cast<LineEdit*>(object)) return EditAccessible(*edit);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return NoticeAccessible(object);
#else
    return nullptr;
#endif
}

bool PaletteWatch::eventFilter(QObject*, QEvent* event) {
    // A change of the desktop's palette reaches a control through its window.
    const bool changed = event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange;
    if (changed && !applying_) {
        applying_ = true;
        changed_();
        applying_ = false;
    }
    return false;
}

QtPeer::QtPeer(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {
    widget_->installEventFilter(&paletteWatch_);
    ApplyColors();
}

void QtPeer::SetName(const String& name) {
    widget_->setObjectName(ToQString(name));
}

void QtPeer::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

void QtPeer::SetVisible(bool visible) {
    widget_->setVisible(visible);
}

void QtPeer::SetColor(TColor color) {
    color_ = color;
    widget_->setAutoFillBackground(true);
    ApplyColors();
}

void QtPeer::SetBackdrop(TColor color) {
    backdrop_ = color;
    ApplyColors();
}

void QtPeer::SetFont(const TFont& font) {
    widget_->setFont(ToQFont(font));
    textColor_ = font.Color;
    ApplyColors();
}

void QtPeer::SetAccessibleName(const String& name) {
    widget_->setAccessibleName(ToQString(name));
}

void QtPeer::Announce(const String& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(widget_.get(), ToQString(text));
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    Notify(*widget_, ToQString(text));
#endif
}

void QtPeer::ApplyColors() {
    const QPalette desktop = QApplication::palette(widget_.get());
    QPalette palette;  // a control without a colour of its own shows its parent's face
    // A system colour is set as the desktop's rather than left to follow the
    // parent: the teal form's text, worked out to read on its face, must not
    // reach the boxes and buttons, which have faces of their own.
    const auto colour = [&](QPalette::ColorRole role, TColor color) {
        return IsSystemColor(color) ? desktop.color(SystemRole(color, role)) : ToQColor(color);
    };
    if (color_) palette.setColor(widget_->backgroundRole(), colour(widget_->backgroundRole(), *color_));
    const TRgb face = ToRgb(colour(widget_->backgroundRole(), backdrop_));
    for (const QPalette::ColorRole role : kTextRoles) {
        palette.setColor(role, ToQColor(DrawnTextColor(textColor_, ToRgb(colour(role, textColor_)), backdrop_, face)));
    }
    widget_->setPalette(palette);
}

}  // namespace vcl::qt

namespace vcl::backend {

namespace {

std::unique_ptr<qt::QtPeer> MakePeer(PeerKind kind, Peer* parent, std::function<void()> clicked) {
    using namespace vcl::qt;
    if (kind == PeerKind::Form) return std::make_unique<FormPeer>();
    QWidget& parentWidget = static_cast<QtPeer&>(*parent).Widget();  // a form's, as the core sees to
    switch (kind) {
        case PeerKind::Edit: return std::make_unique<EditPeer>(parentWidget);
        case PeerKind::Label: return std::make_unique<LabelPeer>(parentWidget);
        case PeerKind::Button: return std::make_unique<ButtonPeer>(parentWidget, std::move(clicked));
        case PeerKind::Form: break;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Peer> CreatePeer(PeerKind kind, Peer* parent, const PeerState& state, std::function<void()> clicked) {
    std::unique_ptr<qt::QtPeer> peer = MakePeer(kind, parent, std::move(clicked));
    ApplyState(*peer, state);
    return peer;
}

void SetTabOrder(const std::vector<Peer*>& order) {
    if (order.empty()) return;
    const auto widget = [&](std::size_t i) { return &static_cast<qt::QtPeer*>(order[i])->Widget(); };
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(widget(i - 1), widget(i));
    // The focus starts at the first tab stop, as on the platform.
    if (!widget(0)->window()->isVisible()) widget(0)->setFocus(Qt::OtherFocusReason);
}

}  // namespace vcl::backend
