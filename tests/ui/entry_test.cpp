// The whole program from its entry: how it ends, and what it shows when
// start-up fails. Built twice: with the real window description, and with
// a broken one in its place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "../support/MessageBoxes.h"
#include "Raizes.h"
#include "vcl/Vcl.h"

namespace {

// The timers that play the user need the toolkit running before the entry
// starts; the entry's own Initialize then finds it running.
class EntryTest : public ::testing::Test {
protected:
    void SetUp() override { Application->Initialize(); }
};

#ifndef BROKEN_DESCRIPTION

TEST_F(EntryTest, ClosingTheWindowEndsTheProgramWithZero) {
    bool closed = false;
    // Once the window is up, look at it and close it as the user would.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "Form1") continue;
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(QApplication::windowIcon().isNull());
            EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
            closed = window->close();
        }
    });
    const auto boxes = AnswerBoxes([] { EXPECT_EQ(RunRaizes(), 0); });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(boxes.empty());
}

#else

TEST_F(EntryTest, AnExceptionAtStartUpIsShownOnceAndEndsTheProgramWithOne) {
    int code = -1;
    const auto boxes = AnswerBoxes([&] { code = RunRaizes(); });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].title, "Raizes");
    EXPECT_EQ(boxes[0].text, "TFORM1, line 4: TButton has no property Colour");
    // The half-built window never showed.
    for (const QWidget* window : QApplication::topLevelWidgets()) EXPECT_FALSE(window->isVisible());
}

#endif

}  // namespace
