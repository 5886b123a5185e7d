#include <QAccessibleWidget>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <utility>

#include "QtEdit.h"

namespace vcl::qt {
namespace {

using Piece = std::pair<int, int>;  // [start, end) of a text

// The piece of a one-line text that holds the character at offset, for
// 0 <= offset < text.size(): a character, a word or the space between words,
// a sentence, or the whole line.
Piece PieceHolding(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    QTextBoundaryFinder::BoundaryType kind;
    switch (boundary) {
        case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
        case QAccessible::WordBoundary: kind = QTextBoundaryFinder::Word; break;
        case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
        default: return {0, static_cast<int>(text.size())};  // a line, a paragraph, or no boundary
    }
    // One step back and one forward: the finder is never asked to go on
    // past either end.
    QTextBoundaryFinder finder(kind, text);
    finder.setPosition(offset);
    int start = offset;
    if (!finder.isAtBoundary()) start = std::max<int>(0, finder.toPreviousBoundary());
    finder.setPosition(offset);
    const qsizetype next = finder.toNextBoundary();
    return {start, next < 0 ? static_cast<int>(text.size()) : static_cast<int>(next)};
}

// The piece at an offset from 0 to the end: at the end, the last piece but
// for characters, of which there is none.
Piece PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    if (offset < length) return PieceHolding(text, offset, boundary);
    if (length == 0 || boundary == QAccessible::CharBoundary) return {length, length};
    return PieceHolding(text, length - 1, boundary);
}

class EditInterface : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit EditInterface(LineEdit& edit) : QAccessibleWidget(&edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) return Edit().text();
        return QAccessibleWidget::text(which);
    }
    void setText(QAccessible::Text which, const QString& text) override {
        if (which == QAccessible::Value) Edit().setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit().isReadOnly();
        state.readOnly = Edit().isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Selection and caret.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Edit().hasSelectedText()) return;
        *start = Edit().selectionStart();
        *end = *start + static_cast<int>(Edit().selectedText().size());
    }
    int selectionCount() const override { return Edit().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Edit().deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        start = Clamped(start);
        Edit().setSelection(start, Clamped(end) - start);
    }
    int cursorPosition() const override { return Edit().cursorPosition(); }
    void setCursorPosition(int position) override { Edit().setCursorPosition(Clamped(position)); }

    // The text, and its pieces.
    QString text(int start, int end) const override {
        start = Clamped(start);
        return Edit().text().mid(start, std::max(0, Clamped(end) - start));
    }
    int characterCount() const override { return static_cast<int>(Edit().text().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return Answer(Valid(offset), boundary, start, end, [](const QString&, Piece piece) { return piece; });
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return Answer(Valid(offset), boundary, start, end, [boundary](const QString& text, Piece piece) {
            return piece.first > 0 ? PieceHolding(text, piece.first - 1, boundary) : Piece{0, 0};
        });
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return Answer(Valid(offset), boundary, start, end, [boundary](const QString& text, Piece piece) {
            const int length = static_cast<int>(text.size());
            return piece.second < length ? PieceHolding(text, piece.second, boundary) : Piece{length, length};
        });
    }
    // The text has one style, so one run of no attributes covers all of it:
    // screen readers build the line they speak from the runs, and an empty
    // run at each offset would lose a character.
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Where the characters are: the box lays its text out on one line from
    // its left margin.
    QRect characterRect(int offset) const override {
        const QString text = Edit().text();
        offset = Clamped(offset);
        const QFontMetrics metrics = Edit().fontMetrics();
        const QRect inside = Edit().contentsRect().marginsRemoved(Edit().textMargins());
        const int left = inside.left() + kTextMargin + metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const int top = inside.top() + (inside.height() - metrics.height()) / 2;
        return QRect(Edit().mapToGlobal(QPoint(left, top)), QSize(width, metrics.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit().cursorPositionAt(Edit().mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { Edit().setCursorPosition(Clamped(start)); }

    // Changes.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        start = Clamped(start);
        end = std::max(start, Clamped(end));
        Edit().setText(Edit().text().replace(start, end - start, text));
        Edit().setCursorPosition(start + static_cast<int>(text.size()));
    }

private:
    static constexpr int kTextMargin = 2;  // between the box's frame and its text

    LineEdit& Edit() const { return *static_cast<LineEdit*>(widget()); }
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    // An offset within the text or at its end; -2 stands for the caret's.
    std::optional<int> Valid(int offset) const {
        if (offset == -2) return cursorPosition();
        if (offset < 0 || offset > characterCount()) return std::nullopt;
        return offset;
    }
    template <class Step>
    QString Answer(std::optional<int> offset, QAccessible::TextBoundaryType boundary, int* start, int* end,
                   Step step) const {
        *start = *end = -1;
        if (!offset) return {};
        const QString text = Edit().text();
        const Piece piece = step(text, PieceAt(text, *offset, boundary));
        *start = piece.first;
        *end = piece.second;
        return text.mid(piece.first, piece.second - piece.first);
    }
};

}  // namespace

QAccessibleInterface* EditAccessible(LineEdit& edit) {
    return new EditInterface(edit);
}

}  // namespace vcl::qt
