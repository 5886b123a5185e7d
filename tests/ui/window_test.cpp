// The main window, built from its real description and driven in process
// through the toolkit underneath, on every backend.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>

#include "../support/RowName.h"
#include "../support/WindowDriver.h"
#include <ui/Unit1.h>

namespace {

using table::PrintTo;

using Texts = std::vector<std::string>;
// The order counts: the three coefficients come first, then the two results, and TypeCoefficients
// pairs texts with boxes by index.
const Texts kBoxes = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};

// Where the window's description places the form and its controls.
const FormLayout& Described() {
    // Read at the first call and kept for the whole run.
    static const FormLayout layout = EmbeddedLayout("TFORM1");
    return layout;
}

// Gives each test a newly built Form1 and a driver for it, and takes both down afterwards, so no
// text, focus or size passes from one test to the next.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The working values are global and outlive the window, so they are cleared by hand.
        WorkingValues = {};
        Application->Initialize();
        Application->SetTitle("Raizes");
        Application->CreateForm(Form1);
        // Comes last, since the driver throws unless a visible window of that name already exists.
        window = std::make_unique<WindowDriver>("Form1");
    }
    void TearDown() override {
        // The driver holds on to a window of the application, so it goes first.
        window.reset();
        Application->Terminate();
    }

    Texts BoxTexts() const {
        Texts texts;
        for (const std::string& box : kBoxes) texts.push_back(window->Text(box));
        return texts;
    }

    void TypeCoefficients(const Texts& coefficients) const {
        // Boxes beyond the list keep their text: an empty list leaves all five as the form started
        // them. A list longer than kBoxes would run past its end.
        for (std::size_t i = 0; i < coefficients.size(); ++i) window->Type(kBoxes[i], coefficients[i]);
    }

    // Clicks a button; returns the texts of the message boxes it showed,
    // noting what the five boxes held while each was open.
    Texts ClickAndAnswer(const std::string& button, std::vector<Texts>* boxesWhileOpen = nullptr) const {
        Texts messages;
        const auto seen = AnswerMessages([&] { window->Click(button); },
                                         [&](const SeenMessage&) {
                                             // Runs before the box is answered, so it records what
                                             // the command had done up to its message, not what it
                                             // does afterwards.
                                             if (boxesWhileOpen) boxesWhileOpen->push_back(BoxTexts());
                                         });
        // Every box must bear the program's title and no error mark; the check is made here once
        // for all the tests that click through this helper.
        for (const SeenMessage& message : seen) {
            EXPECT_EQ(message.title, "Raizes");
            EXPECT_FALSE(message.error);
            messages.push_back(message.text);
        }
        return messages;
    }

    std::unique_ptr<WindowDriver> window;
};

// One calculation, each on a fresh window.
struct Calculation {
    const char* name;
    Texts coefficients;   // none: the texts at start
    std::string message;  // empty: none
    Texts whileOpen;      // the five boxes while the message is open
    Texts after;
};

class CalculateTest : public WindowTest, public ::testing::WithParamInterface<Calculation> {};

TEST_P(CalculateTest, ShowsTheRightMessageAtTheRightTime) {
    const Calculation& test = GetParam();
    TypeCoefficients(test.coefficients);
    // What the user typed into the result boxes is never read, only replaced.
    window->Type("Edit4", "old x'");
    window->Type("Edit5", "old x''");

    std::vector<Texts> whileOpen;
    // The two lists tell whether the boxes change before or after the message. In FirstDegree they
    // still hold "old x'" while it is open and the root only afterwards; in NegativeDelta they are
    // already empty behind it.
    const Texts messages = ClickAndAnswer("Button1", &whileOpen);
    EXPECT_EQ(messages, test.message.empty() ? Texts() : Texts{test.message});
    EXPECT_EQ(whileOpen, test.message.empty() ? std::vector<Texts>() : std::vector<Texts>{test.whileOpen});
    EXPECT_EQ(BoxTexts(), test.after);
}

const Texts kEmpty = {"", "", "", "", ""};

// TwoRoots has delta 9 - 8 = 1, so (3 + 1) / 2 = 2 comes first and (3 - 1) / 2 = 1 second.
// OpensDownwards divides by -2, so the root with the added square root is -2 and still comes
// first. FractionDropped reads 2.9 as 2: 2x² = 8 gives 2 and -2. In CancellingRoot the square root
// of delta almost equals B, so a plain subtraction in single precision would lose the small root,
// -0.00001.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateTest,
    ::testing::Values(
        Calculation{"AtStart", {}, "Nao existe Raiz", kEmpty, kEmpty},
        Calculation{"TwoRoots", {"1", "-3", "2"}, "", {}, {"1", "-3", "2", "2", "1"}},
        Calculation{"FirstDegree",
                    {"0", "2", "-4"},
                    "Equacao do 1º Grau -- Só existe uma raiz",
                    {"0", "2", "-4", "old x'", "old x''"},
                    {"0", "2", "-4", "2", ""}},
        Calculation{"DoubleRoot",
                    {"1", "2", "1"},
                    "Só existe uma raiz",
                    {"1", "2", "1", "old x'", "old x''"},
                    {"1", "2", "1", "-1", ""}},
        Calculation{"NegativeDelta", {"1", "0", "1"}, "Delta < 0\nNao existe Raiz", kEmpty, kEmpty},
        Calculation{"NoRoot", {"0", "0", "5"}, "Nao existe Raiz", kEmpty, kEmpty},
        Calculation{"FractionDropped", {"2.9", "0", "-8"}, "", {}, {"2.9", "0", "-8", "2", "-2"}},
        Calculation{"ShortestTexts", {"3", "1", "-1"}, "", {}, {"3", "1", "-1", "0.43425855", "-0.7675919"}},
        Calculation{"OpensDownwards", {"-1", "0", "4"}, "", {}, {"-1", "0", "4", "-2", "2"}},
        Calculation{"CancellingRoot", {"1", "100000", "1"}, "", {}, {"1", "100000", "1", "-0.00001", "-100000"}}),
    RowName());

TEST_F(WindowTest, ClearEmptiesEveryBoxAndZeroesTheWorkingValues) {
    TypeCoefficients({"1", "-3", "2"});
    EXPECT_TRUE(ClickAndAnswer("Button1").empty());
    // Shows that there is something to clear; without it the zeroes below could be values that
    // were never set.
    EXPECT_EQ(WorkingValues.X1, 2.0f);

    EXPECT_TRUE(ClickAndAnswer("Button2").empty());
    EXPECT_EQ(BoxTexts(), Texts({"", "", "", "", ""}));
    const float zeroes[] = {WorkingValues.A,     WorkingValues.B,  WorkingValues.C,
                            WorkingValues.Delta, WorkingValues.X1, WorkingValues.X2};
    for (const float value : zeroes) EXPECT_EQ(value, 0.0f);

    // Calculating the empty boxes finds no root.
    EXPECT_EQ(ClickAndAnswer("Button1"), Texts{"Nao existe Raiz"});
    EXPECT_EQ(BoxTexts(), Texts({"", "", "", "", ""}));
}

TEST_F(WindowTest, InstructionsShowTheHelpTextAndChangeNothing) {
    TypeCoefficients({"3", "1", "-1"});
    ClickAndAnswer("Button1");
    // Puts into a result box a text that no calculation gave, so the test also notices if the help
    // command rewrites the results from the working values.
    window->Type("Edit4", "typed");
    const Texts boxes = BoxTexts();
    // The word struct is needed: the variable has the same name as its type and hides it.
    const struct WorkingValues before = WorkingValues;

    const std::string help =
        "EQUAÇÕES DE 2º GRAU\n\n DEFINIÇÕES:\n\n\n As equações do 2º grau ou equações quadráticas são da "
        "forma\n\n  Ax² + bx +  c = 0, em que A, B e C são números reais e 'A' diferente de 0.\n\n  'A' é o "
        "coeficiente de x²\n  'B' é o coeficiente de 'X' e 'C' é o termo independente.\n\n Uma equação "
        "diz-se completa se  'B' e 'C' são diferentes de zero;\n Caso contrário, temos uma equação "
        "incompleta.\n\n  Quando uma equação do 2º grau tem a forma ax² + bx + c = 0,temos uma equação "
        "completa\n";
    EXPECT_EQ(ClickAndAnswer("Button3"), Texts{help});
    EXPECT_EQ(BoxTexts(), boxes);
    // Compares all the bytes, so a change in any of the working values shows.
    EXPECT_EQ(std::memcmp(&before, &WorkingValues, sizeof before), 0);
}

TEST_F(WindowTest, LooksAsDescribed) {
    EXPECT_EQ(window->Caption(), "Calcula Raizes da Equaçao do 2º Grau");
    // The place mixes the frame's corner with the client area's size, so a form at the screen's
    // corner has exactly the described client size whatever the width of its borders.
    EXPECT_EQ(window->FormPlace(), (Place{0, 0, Described().clientWidth, Described().clientHeight}));
    EXPECT_EQ(window->FormColour(), (Rgb{0, 128, 128}));
    EXPECT_EQ(Form1->Font(), (TFont{"Tahoma", -11, clWindowText, DEFAULT_CHARSET, {}}));
}

// One control as the description places and styles it, each on a fresh window.
struct DescribedControl {
    const char* name;
    // A function and not a pointer, because the rows are built before any window exists and each
    // test makes a new Form1; the control is looked up only when the test runs.
    TControl* (*control)();
    std::string text;
    NativeFont font;
    // Compared with the component's own font, as NativeFont has no charset.
    TFontCharset charset;
};

class ControlTest : public WindowTest, public ::testing::WithParamInterface<DescribedControl> {};

// A label stands where its description puts it, never smaller, and wide
// enough for its caption in the font it is drawn with.
::testing::AssertionResult HoldsItsCaption(const WindowDriver& window, const std::string& label) {
    const Place described = Described().Of(label);
    const Place place = window.ControlPlace(label);
    const int caption = window.CaptionWidth(label);
    // The corner must match exactly, while the size may grow. A label described as 20 wide passes
    // at 24 with a caption of 23, but fails at 20 with that caption, and fails at 18 whatever its
    // caption.
    if (place.left == described.left && place.top == described.top && place.width >= described.width &&
        place.height >= described.height && caption <= place.width) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << label << " is at " << place << ", described at " << described
                                         << ", and its caption is " << caption << " wide";
}

TEST_P(ControlTest, LooksAsDescribed) {
    const DescribedControl& expected = GetParam();
    const TControl& control = *expected.control();
    // Labels may grow to fit their captions; boxes and buttons must have exactly the described
    // place and size.
    if (std::string(expected.name).starts_with("Label")) {
        EXPECT_TRUE(HoldsItsCaption(*window, expected.name));
    } else {
        EXPECT_EQ(window->ControlPlace(expected.name), Described().Of(expected.name));
    }
    EXPECT_TRUE(window->IsVisible(expected.name));
    EXPECT_EQ(window->Text(expected.name), expected.text);
    EXPECT_EQ(window->Font(expected.name), expected.font);
    EXPECT_EQ(control.Font().Charset, expected.charset);
    // Only the edit boxes take the form's font; labels and buttons each set their own.
    EXPECT_EQ(control.ParentFont(), std::string(expected.name).starts_with("Edit"));
}

// Heights are without the sign: the form's font of -11 is 11 here.
const NativeFont kArial{"Arial", 11, false, false}, kTahoma{"Tahoma", 11, false, false},
    kTahomaBoldItalic{"Tahoma", 11, true, true};

// The first three boxes start with the letters A, B and C and the last two start empty. Other
// tests rely on these starting texts, such as the one that expects "B7" after a click.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlTest,
    ::testing::Values(
        DescribedControl{"Label2", []() -> TControl* { return Form1->Label2; }, "X² +", kArial, ANSI_CHARSET},
        DescribedControl{"Label3", []() -> TControl* { return Form1->Label3; }, "X +", kArial, ANSI_CHARSET},
        DescribedControl{"Label4", []() -> TControl* { return Form1->Label4; }, "= 0", kArial, ANSI_CHARSET},
        DescribedControl{"Label1", []() -> TControl* { return Form1->Label1; }, "x'=", kArial, ANSI_CHARSET},
        DescribedControl{"Label5", []() -> TControl* { return Form1->Label5; }, "x''=", kArial, ANSI_CHARSET},
        DescribedControl{"Edit1", []() -> TControl* { return Form1->Edit1; }, "A", kTahoma, DEFAULT_CHARSET},
        DescribedControl{"Edit2", []() -> TControl* { return Form1->Edit2; }, "B", kTahoma, DEFAULT_CHARSET},
        DescribedControl{"Edit3", []() -> TControl* { return Form1->Edit3; }, "C", kTahoma, DEFAULT_CHARSET},
        DescribedControl{"Edit4", []() -> TControl* { return Form1->Edit4; }, "", kTahoma, DEFAULT_CHARSET},
        DescribedControl{"Edit5", []() -> TControl* { return Form1->Edit5; }, "", kTahoma, DEFAULT_CHARSET},
        DescribedControl{"Button1", []() -> TControl* { return Form1->Button1; }, "Calcula Raizes", kTahomaBoldItalic,
                         ANSI_CHARSET},
        DescribedControl{"Button2", []() -> TControl* { return Form1->Button2; }, "Limpa Tela", kTahomaBoldItalic,
                         ANSI_CHARSET},
        DescribedControl{"Button3", []() -> TControl* { return Form1->Button3; }, "Instruções", kTahomaBoldItalic,
                         DEFAULT_CHARSET}),
    RowName());

// Also run with a font set in which Arial is a wider face.
TEST_F(WindowTest, EveryLabelHoldsItsCaption) {
    // Looks at the labels alone, so a run with other fonts can pick this test without the exact
    // faces that ControlTest asks for.
    for (const char* label : {"Label2", "Label3", "Label4", "Label1", "Label5"}) {
        EXPECT_TRUE(HoldsItsCaption(*window, label));
    }
}

TEST_F(WindowTest, ScreenReadersHearWhatEachBoxHolds) {
    const std::pair<const char*, const char*> buttons[] = {
        {"Button1", "Calcula Raizes"}, {"Button2", "Limpa Tela"}, {"Button3", "Instruções"}};
    // Buttons are checked before the skip below, since they are named by their captions and need
    // no given name.
    for (const auto& [control, name] : buttons) EXPECT_EQ(window->AccessibleName(control), name) << control;
    if (!WindowDriver::CarriesGivenNames()) GTEST_SKIP() << "the accessibility interface here drops given names";
    const std::pair<const char*, const char*> boxes[] = {{"Edit1", "Coeficiente A"},
                                                         {"Edit2", "Coeficiente B"},
                                                         {"Edit3", "Coeficiente C"},
                                                         {"Edit4", "Raiz x'"},
                                                         {"Edit5", "Raiz x''"}};
    for (const auto& [control, name] : boxes) EXPECT_EQ(window->AccessibleName(control), name) << control;
}

// The roots appear away from the focus; screen readers say them there.
TEST_F(WindowTest, TheRootsAreAnnouncedWhereTheyAppear) {
    // Listening has to begin before the key is pressed, or the announcements would be missed.
    if (!StartHearingAnnouncements()) GTEST_SKIP() << "no announcements to hear from this toolkit here";
    TypeCoefficients({"1", "-3", "2"});
    window->Focus("Button1");
    EXPECT_TRUE(AnswerMessages([&] { window->Press(Key::Space); }).empty());
    // Two announcements, or one notification of both where a second one would
    // cut the first short.
    const std::vector<std::string> heard = HeardAnnouncements();
    // The number heard picks the expected form. Hearing nothing is compared with the list of two
    // and so fails.
    EXPECT_EQ(heard, heard.size() == 1 ? Texts({"Raiz x': 2. Raiz x'': 1"}) : Texts({"Raiz x': 2", "Raiz x'': 1"}));
    EXPECT_EQ(window->Focused(), "Button1");
}

TEST_F(WindowTest, TabVisitsTheBoxesThenTheButtons) {
    window->Focus("Edit1");
    // There are eight stops, so the ninth shows that Tab goes round from the last button to the
    // first box.
    EXPECT_EQ(TabWalk(*window, 9),
              Texts({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1", "Button2", "Button3", "Edit1"}));
}

TEST_F(WindowTest, EnterAndEscapeInABoxStartNothing) {
    EXPECT_TRUE(EnterAndEscapeIn(*window, kBoxes).empty());
    // The starting texts are still there, so neither key calculated or cleared; the visible window
    // below shows that Escape did not close it.
    EXPECT_EQ(BoxTexts(), Texts({"A", "B", "C", "", ""}));
    EXPECT_TRUE(AnyWindowVisible());
}

// Each key that clicks a focused button, on a fresh window.
struct ClickingKey {
    const char* name;
    Key key;
};

// The three buttons are pressed in turn on one window, and the order matters: the calculation
// fills the boxes, the help leaves them alone, and the clearing comes last so that it has
// something to empty.
class KeyTest : public WindowTest, public ::testing::WithParamInterface<ClickingKey> {};

TEST_P(KeyTest, ClicksTheFocusedButton) {
    const Key key = GetParam().key;
    TypeCoefficients({"1", "-3", "2"});
    window->Focus("Button1");
    // The key is pressed inside AnswerMessages even where no box is expected: a box opened by
    // mistake is then answered and reported instead of blocking the test.
    EXPECT_TRUE(AnswerMessages([&] { window->Press(key); }).empty());
    EXPECT_EQ(BoxTexts(), Texts({"1", "-3", "2", "2", "1"}));

    window->Focus("Button3");
    const auto help = AnswerMessages([&] { window->Press(key); });
    // Stops the test when there is no box, as the next line reads the first one.
    ASSERT_EQ(help.size(), 1u);
    EXPECT_TRUE(help[0].text.starts_with("EQUAÇÕES DE 2º GRAU"));

    window->Focus("Button2");
    EXPECT_TRUE(AnswerMessages([&] { window->Press(key); }).empty());
    EXPECT_EQ(BoxTexts(), Texts({"", "", "", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTest,
                         ::testing::Values(ClickingKey{"Enter", Key::Enter},
                                           ClickingKey{"KeypadEnter", Key::KeypadEnter},
                                           ClickingKey{"Space", Key::Space}),
                         RowName());

// Nothing here or in SetUp focuses a control, so the answer is the window's own choice.
TEST_F(WindowTest, TheFocusStartsInTheFirstBox) {
    EXPECT_EQ(window->Focused(), "Edit1");
}

// A way the keyboard reaches a box that holds a text, on a fresh window.
struct Reaching {
    const char* name;
    // A plain function pointer, so the lambdas in the rows can capture nothing and get the driver
    // as an argument.
    void (*reach)(const WindowDriver&);
    std::string box;
};

class TypingTest : public WindowTest, public ::testing::WithParamInterface<Reaching> {};

// The box's whole text is selected: what the user types replaces it.
TEST_P(TypingTest, ReplacesTheTextOfTheBoxReached) {
    const Reaching& test = GetParam();
    test.reach(*window);
    // Typed keys go to whatever has the focus, so a wrong box stops the test here rather than
    // failing below with a puzzling text.
    ASSERT_EQ(window->Focused(), test.box);
    window->TypeKeys("7");
    // A caret placed without a selection would leave the old letter beside the new one, as "A7" or
    // "7A" in Edit1.
    EXPECT_EQ(window->Text(test.box), "7");
}

// AtStart does nothing, since the window opens with the focus in Edit1. Tab and Shift+Tab come to
// the same box from opposite sides, from Edit1 and from Edit3.
INSTANTIATE_TEST_SUITE_P(Keyboard, TypingTest,
                         ::testing::Values(Reaching{"AtStart", [](const WindowDriver&) {}, "Edit1"},
                                           Reaching{"Tab",
                                                    [](const WindowDriver& window) {
                                                        window.Focus("Edit1");
                                                        window.Press(Key::Tab);
                                                    },
                                                    "Edit2"},
                                           Reaching{"ShiftTab",
                                                    [](const WindowDriver& window) {
                                                        window.Focus("Edit3");
                                                        window.Press(Key::BackTab);
                                                    },
                                                    "Edit2"}),
                         RowName());

// A click puts the caret where it lands, past the end of a short text:
// what the user types then goes after it.
TEST_F(WindowTest, AClickIntoABoxPutsTheCaretWhereItLands) {
    // Moves the focus out of the boxes first, so that it is the click that brings it to Edit2.
    window->Focus("Button1");
    window->Click("Edit2");
    ASSERT_EQ(window->Focused(), "Edit2");
    window->TypeKeys("7");
    // "7" alone would mean that the click had selected the text, as reaching the box by the
    // keyboard does.
    EXPECT_EQ(window->Text("Edit2"), "B7");
}

// A command that shows a message, on a fresh window.
struct MessageCommand {
    const char* name;
    Texts coefficients;
    // Only the beginning of the message, compared by starts_with, so the row for the long help
    // text needs just its first words.
    std::string button, message;
};

class FocusTest : public WindowTest, public ::testing::WithParamInterface<MessageCommand> {};

TEST_P(FocusTest, ComesBackAfterTheMessage) {
    const MessageCommand& test = GetParam();
    TypeCoefficients(test.coefficients);
    window->Focus(test.button);
    // Space presses the focused button, so the focus is on it when the box opens and has to be
    // there again once the box is gone.
    const auto seen = AnswerMessages([&] { window->Press(Key::Space); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.starts_with(test.message));
    EXPECT_EQ(window->Focused(), test.button);
}

// A screen reader's action clicks the button while the focus is in a box:
// after the message the box has the focus again, ready to be typed over.
TEST_P(FocusTest, ABoxComesBackReadyToBeTypedOver) {
    const MessageCommand& test = GetParam();
    TypeCoefficients(test.coefficients);
    window->Focus("Edit3");
    // Unlike Click or Press, this leaves the focus in Edit3 while the command runs.
    const auto seen = AnswerMessages([&] { window->Activate(test.button); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(window->Focused(), "Edit3");
    window->TypeKeys("7");
    // Holds whatever the command left in the box: "-4" after FirstDegree, nothing after
    // NegativeDelta. A focus that came back without the selection would give something like "-47".
    EXPECT_EQ(window->Text("Edit3"), "7");
}

// Each row must show exactly one message, which both tests assert before they look at anything
// else.
INSTANTIATE_TEST_SUITE_P(
    Messages, FocusTest,
    ::testing::Values(
        MessageCommand{"FirstDegree", {"0", "2", "-4"}, "Button1", "Equacao do 1º Grau -- Só existe uma raiz"},
        MessageCommand{"DoubleRoot", {"1", "2", "1"}, "Button1", "Só existe uma raiz"},
        MessageCommand{"NegativeDelta", {"1", "0", "1"}, "Button1", "Delta < 0\nNao existe Raiz"},
        MessageCommand{"Instructions", {}, "Button3", "EQUAÇÕES DE 2º GRAU"}),
    RowName());

// A command whose box stays open while other clicks arrive, on a fresh window.
struct OpenBox {
    const char* name;
    Texts coefficients;
    std::string button;
    // All five boxes once the command has ended, as if no other click had come.
    Texts after;
};

class OverlapTest : public WindowTest, public ::testing::WithParamInterface<OpenBox> {};

// Other programs, automation tools and screen readers can click a button while
// a box is open; the command of the box goes on alone.
TEST_P(OverlapTest, NoClickStartsACommandWhileTheMessageIsOpen) {
    const OpenBox& test = GetParam();
    TypeCoefficients(test.coefficients);
    // Empties the result boxes, so a root left there by a stray calculation cannot pass for an old
    // text.
    window->Type("Edit4", "");
    window->Type("Edit5", "");
    int opened = 0;
    const auto seen = AnswerMessages([&] { window->Click(test.button); },
                                     [&](const SeenMessage&) {
                                         // If a click does open a second box, this function runs
                                         // again for it. Returning at once keeps the clicks from
                                         // nesting without end, and the count of boxes below then
                                         // fails.
                                         if (++opened > 1) return;  // a box the clicks wrongly opened
                                         Texts typed = BoxTexts();
                                         // Keeps the coefficients only, so that putting them back
                                         // does not touch the result boxes.
                                         typed.resize(3);
                                         // These have the roots 3 and 2 (delta 25 - 24 = 1), and
                                         // no row expects a 3 in Edit4, so a calculation started
                                         // now would show.
                                         TypeCoefficients({"1", "-5", "6"});
                                         for (const char* button : {"Button1", "Button2", "Button3"}) {
                                             window->Click(button);
                                         }
                                         // Puts back what the command had left, which for
                                         // NegativeDelta is three empty texts, so any difference
                                         // at the end comes from the clicks.
                                         TypeCoefficients(typed);
                                     });
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(BoxTexts(), test.after);
}

// Instructions starts with solvable coefficients and expects empty results: one stray calculation
// would write 3 and 2 there.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OverlapTest,
    ::testing::Values(OpenBox{"FirstDegree", {"0", "2", "-4"}, "Button1", {"0", "2", "-4", "2", ""}},
                      OpenBox{"DoubleRoot", {"1", "2", "1"}, "Button1", {"1", "2", "1", "-1", ""}},
                      OpenBox{"NegativeDelta", {"1", "0", "1"}, "Button1", {"", "", "", "", ""}},
                      OpenBox{"Instructions", {"1", "-5", "6"}, "Button3", {"1", "-5", "6", "", ""}}),
    RowName());

TEST_F(WindowTest, AResizeLeavesTheControlsWhereTheyAre) {
    window->ResizeClient(640, 480);
    // Makes sure the resize took effect; otherwise the controls would be in their places for no
    // reason.
    EXPECT_EQ(window->FormPlace().width, 640);
    EXPECT_EQ(window->ControlPlace("Button3"), Described().Of("Button3"));
    EXPECT_EQ(window->ControlPlace("Edit5"), Described().Of("Edit5"));
    // Smaller than the form: those now past its edges stay where they were.
    window->ResizeClient(200, 120);
    // Places are measured from the form's client area, so they can be compared even for a control
    // outside the visible part.
    EXPECT_EQ(window->ControlPlace("Button3"), Described().Of("Button3"));
    EXPECT_EQ(window->ControlPlace("Edit5"), Described().Of("Edit5"));
    EXPECT_TRUE(HoldsItsCaption(*window, "Label4"));
}

// Its text is grey, far enough from white that text worked out from the
// teal instead of taken from the theme shows.
constexpr DesktopTheme kDark{{0x2B, 0x2B, 0x2B}, {0xC8, 0xC8, 0xC8}, {0x3D, 0x3D, 0x3D}, {0xC8, 0xC8, 0xC8}};
// All four colours differ, so a box painted in the button's colours, or the reverse, cannot pass.
constexpr DesktopTheme kContrast{{0, 0, 0}, {0xFF, 0xFF, 0}, {0, 0, 0x80}, {0xFF, 0xFF, 0xFF}};
constexpr DesktopTheme kLight{{0xFF, 0xFF, 0xFF}, {0, 0, 0}, {0xF0, 0xF0, 0xF0}, {0, 0, 0}};
// GNOME's default light theme; its text reads 2.65:1 on the teal.
constexpr DesktopTheme kAdwaita{{0xFF, 0xFF, 0xFF}, {0x2E, 0x34, 0x36}, {0xF6, 0xF5, 0xF4}, {0x2E, 0x34, 0x36}};
constexpr Rgb kTeal{0, 128, 128};

// The window under the desktop's theme: its system colours are the
// desktop's, from the start and after a change; its teal is its own.
class ThemeTest : public WindowTest {
protected:
    // The theme is set before the window is built, so the first check sees colours taken at the
    // start and not through a change. The toolkit is started first for the theme call; the base
    // SetUp initializes it again.
    void SetUp() override {
        if (!CanSetDesktopTheme()) GTEST_SKIP() << "a page cannot set the browser's system colours";
        Application->Initialize();
        before = SetDesktopTheme(kDark);
        WindowTest::SetUp();
        // Gives every box some ink to read a text colour from, as the result boxes start empty.
        for (const std::string& box : kBoxes) window->Type(box, "H8");
        // Keeps the focus out of the boxes, where a selection would paint the text in other
        // colours.
        window->Focus("Button3");
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a skip in SetUp, when no theme was saved, hence the
        // condition. The old colours return while the toolkit is still running.
        if (CanSetDesktopTheme()) SetDesktopTheme(before);
        WindowTest::TearDown();
    }

    void ExpectPaintedIn(const DesktopTheme& theme) const {
        const Rgb teal = kTeal;
        EXPECT_EQ(window->FormColour(), teal);
        for (const std::string& box : kBoxes) {
            SCOPED_TRACE(box);
            const Painted painted = window->Colours(box);
            EXPECT_EQ(painted.background, theme.window);
            // The background must match exactly, but the text only nearly, since smoothed letters
            // blend with what is behind them.
            EXPECT_TRUE(IsNear(painted.text, theme.windowText));
        }
        for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
            SCOPED_TRACE(label);
            // The labels' text is left out: it does not simply follow the theme, and PaletteTest
            // checks it for each palette.
            EXPECT_EQ(window->Colours(label).background, teal);
        }
        for (const char* button : {"Button1", "Button2", "Button3"}) {
            SCOPED_TRACE(button);
            EXPECT_TRUE(IsNear(window->Colours(button).text, theme.buttonText));
        }
    }

    // The desktop's colours from before the test, given back in TearDown.
    DesktopTheme before{};
};

TEST_F(ThemeTest, TakesTheDesktopsColoursAndFollowsAChange) {
    {
        SCOPED_TRACE("dark, from the start");
        ExpectPaintedIn(kDark);
    }
    // The theme returned here is dropped on purpose: it is the test's own dark one, and storing it
    // would lose the colours to restore.
    SetDesktopTheme(kContrast);
    {
        SCOPED_TRACE("changed to high contrast while open");
        ExpectPaintedIn(kContrast);
    }
    SetDesktopTheme(kLight);
    {
        SCOPED_TRACE("light: black text, white boxes, the teal form");
        ExpectPaintedIn(kLight);
    }
}

// Each palette, with the colour the labels' text must take on the teal: the
// desktop's own where it reads at least as well as black would (4.40:1),
// otherwise black or white, as dark or light as the desktop's.
struct Palette {
    const char* name;
    DesktopTheme theme;
    // What the text must come out as, which is the theme's own window text only where that is
    // legible enough.
    Rgb labels;
};

class PaletteTest : public WindowTest, public ::testing::WithParamInterface<Palette> {
protected:
    void SetUp() override {
        if (!CanSetDesktopTheme()) GTEST_SKIP() << "a page cannot set the browser's system colours";
        Application->Initialize();
        // Set before the window exists, so each palette is judged as the window first paints it.
        before = SetDesktopTheme(GetParam().theme);
        WindowTest::SetUp();
    }
    void TearDown() override {
        if (CanSetDesktopTheme()) SetDesktopTheme(before);
        WindowTest::TearDown();
    }
    DesktopTheme before{};
};

TEST_P(PaletteTest, LabelsStayLegibleOnTheTeal) {
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        SCOPED_TRACE(label);
        const Painted painted = window->Colours(label);
        EXPECT_EQ(painted.background, kTeal);
        EXPECT_TRUE(IsNear(painted.text, GetParam().labels));
    }
}

// What focusing a button changes, at a contrast of 3:1 or more with what was
// there before, marks each of its four sides.
TEST_P(PaletteTest, TheFocusedButtonIsMarked) {
    for (const char* button : {"Button1", "Button2", "Button3"}) {
        SCOPED_TRACE(button);
        // Takes the focus off the button, so the first picture is the unmarked one; for the second
        // and third buttons it had been on the one before.
        window->Focus("Edit1");
        const Pixels plain = window->Grab(button);
        window->Focus(button);
        const Pixels focused = window->Grab(button);
        // Both pictures are read at the same x and y, which has a meaning only when they are of
        // equal size.
        ASSERT_EQ(focused.rgb.size(), plain.rgb.size());
        bool left = false, right = false, top = false, bottom = false;
        for (int y = 0; y < plain.height; ++y) {
            for (int x = 0; x < plain.width; ++x) {
                if (Contrast(focused.At(x, y), plain.At(x, y)) < 3.0) continue;
                // A side is the outer quarter of the button. At 75 by 25, left is x below 18,
                // right x from 56, top y below 6 and bottom y from 18. A pixel in a corner counts
                // for two sides, while a change in the middle alone counts for none.
                left = left || x < plain.width / 4;
                right = right || x >= plain.width * 3 / 4;
                top = top || y < plain.height / 4;
                bottom = bottom || y >= plain.height * 3 / 4;
            }
        }
        EXPECT_TRUE(left && right && top && bottom)
            << "marked at the left " << left << ", right " << right << ", top " << top << ", bottom " << bottom;
    }
}

// On the teal, yellow reads about 4.44:1, just above black's 4.40:1, so HighContrast keeps it. The
// grey of Dark reaches only about 2.85:1 and gives way to white, being light; Adwaita's dark text
// gives way to black.
INSTANTIATE_TEST_SUITE_P(Palettes, PaletteTest,
                         ::testing::Values(Palette{"Default", kLight, {0, 0, 0}},
                                           Palette{"Adwaita", kAdwaita, {0, 0, 0}},
                                           Palette{"Dark", kDark, {0xFF, 0xFF, 0xFF}},
                                           Palette{"HighContrast", kContrast, {0xFF, 0xFF, 0}}),
                         RowName());

}  // namespace
