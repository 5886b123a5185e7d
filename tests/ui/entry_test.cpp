// The whole program from its entry: how it ends, and what it shows when
// start-up fails. Built twice: with the real window description, and with
// a broken one in its place.
#include <gtest/gtest.h>

#include "../support/WindowDriver.h"
#include <app/Raizes.h>
#include "vcl/Vcl.h"

namespace {

// What plays the user runs from the event loop, which needs the toolkit
// running before the entry starts; the entry's own Initialize then finds it so.
class EntryTest : public ::testing::Test {
protected:
    void SetUp() override { Application->Initialize(); }
};

#ifndef BROKEN_DESCRIPTION

TEST_F(EntryTest, ClosingTheWindowEndsTheProgramWithZero) {
    bool closed = false;
    RunSoon([&] {
        const WindowDriver window("Form1");
        EXPECT_TRUE(window.HasIcon());
        window.Close();
        closed = true;
    });
    const auto messages = AnswerMessages([] { EXPECT_EQ(RunRaizes(), 0); });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(messages.empty());
}

#else

TEST_F(EntryTest, AnExceptionAtStartUpIsShownOnceAndEndsTheProgramWithOne) {
    int code = -1;
    StartCountingShows("Form1");
    const auto messages = AnswerMessages([&] { code = RunRaizes(); });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].error);
    EXPECT_EQ(messages[0].title, "Raizes");
    EXPECT_EQ(messages[0].text, "TFORM1, line 4: TButton has no property Colour");
    EXPECT_EQ(ShowsCounted(), 0);  // the half-built window never showed, not even for a moment
    EXPECT_FALSE(AnyWindowVisible());
}

#endif

}  // namespace
