// The window on a machine that has none of the faces its description
// names, run with a font configuration of three faces (a monospaced, a
// serif and a sans-serif one) and no alias rules: every control must be
// drawn in the sans-serif face, and every caption must fit; so must a
// message box's text, where the desktop's default face is the monospaced one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "../support/WindowDriver.h"

#include <ui/Unit1.h>

namespace {

TEST(FaceFallbackTest, EveryControlIsDrawnInTheSansSerifFace) {
    Application->Initialize();
    Application->CreateForm(Form1);
    int controls = 0;
    for (const QWidget* widget : QApplication::allWidgets()) {
        const QString name = widget->objectName();
        if (!name.startsWith("Label") && !name.startsWith("Edit") && !name.startsWith("Button")) continue;
        ++controls;
        const QFontInfo face(widget->font());
        EXPECT_EQ(face.family().toStdString(), "Liberation Sans") << name.toStdString();
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) caption = label->text();
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) caption = button->text();
        // A button's caption keeps clear of its frame and focus mark.
        const int room = widget->width() - (qobject_cast<const QPushButton*>(widget) ? 8 : 0);
        EXPECT_LE(widget->fontMetrics().horizontalAdvance(caption), room) << name.toStdString();
    }
    EXPECT_EQ(controls, 13);
    Application->Terminate();
}

// The configuration's default face is its monospaced one here; the box's
// text is in a proportional face whatever that default is.
TEST(FaceFallbackTest, AMessageBoxIsWrittenInAProportionalFace) {
    Application->Initialize();
    Application->CreateForm(Form1);
    const WindowDriver window("Form1");
    QStringList monospaced;
    int texts = 0;
    const auto messages =
        AnswerMessages([&] { window.Click("Button3"); },
                       [&](const SeenMessage&) {
                           for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) {
                               if (label->text().isEmpty()) continue;
                               ++texts;
                               if (const QFontInfo face(label->font()); face.fixedPitch())
                                   monospaced.push_back(face.family());
                           }
                       });
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(texts, 1);
    EXPECT_TRUE(monospaced.isEmpty()) << "the box's text is in " << monospaced.join(", ").toStdString();
    Application->Terminate();
}

}  // namespace
