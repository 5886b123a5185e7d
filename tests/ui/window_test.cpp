// The main window, built from its real description and driven in process
// through the toolkit underneath, on every backend.
#include <gtest/gtest.h>

#include <cstring>

#include "../support/WindowDriver.h"
#include "Unit1.h"

namespace {

using Texts = std::vector<std::string>;
const Texts kBoxes = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorkingValues = {};
        Application->Initialize();
        Application->SetTitle("Raizes");
        Application->CreateForm(Form1);
        window = std::make_unique<WindowDriver>("Form1");
    }
    void TearDown() override {
        window.reset();
        Application->Terminate();
    }

    Texts BoxTexts() const {
        Texts texts;
        for (const std::string& box : kBoxes) texts.push_back(window->Text(box));
        return texts;
    }

    void TypeCoefficients(const Texts& coefficients) const {
        for (std::size_t i = 0; i < coefficients.size(); ++i) window->Type(kBoxes[i], coefficients[i]);
    }

    // Clicks a button; returns the texts of the message boxes it showed,
    // noting what the five boxes held while each was open.
    Texts ClickAndAnswer(const std::string& button, std::vector<Texts>* boxesWhileOpen = nullptr) const {
        Texts messages;
        const auto seen = AnswerMessages([&] { window->Click(button); },
                                         [&](const SeenMessage&) {
                                             if (boxesWhileOpen) boxesWhileOpen->push_back(BoxTexts());
                                         });
        for (const SeenMessage& message : seen) {
            EXPECT_EQ(message.title, "Raizes");
            EXPECT_FALSE(message.error);
            messages.push_back(message.text);
        }
        return messages;
    }

    std::unique_ptr<WindowDriver> window;
};

TEST_F(WindowTest, CalculateShowsTheRightMessageAtTheRightTime) {
    const Texts empty = {"", "", "", "", ""};
    const struct {
        Texts coefficients;   // none: the texts at start
        std::string message;  // empty: none
        Texts whileOpen;      // the five boxes while the message is open
        Texts after;
    } cases[] = {
        {{}, "Nao existe Raiz", empty, empty},
        {{"1", "-3", "2"}, "", {}, {"1", "-3", "2", "2", "1"}},
        {{"0", "2", "-4"},
         "Equacao do 1º Grau -- Só existe uma raiz",
         {"0", "2", "-4", "old x'", "old x''"},
         {"0", "2", "-4", "2", ""}},
        {{"1", "2", "1"}, "Só existe uma raiz", {"1", "2", "1", "old x'", "old x''"}, {"1", "2", "1", "-1", ""}},
        {{"1", "0", "1"}, "Delta < 0\nNao existe Raiz", empty, empty},
        {{"0", "0", "5"}, "Nao existe Raiz", empty, empty},
        {{"2.9", "0", "-8"}, "", {}, {"2.9", "0", "-8", "2", "-2"}},
        {{"3", "1", "-1"}, "", {}, {"3", "1", "-1", "0.43425855", "-0.7675919"}},
        {{"-1", "0", "4"}, "", {}, {"-1", "0", "4", "-2", "2"}},
        {{"1", "100000", "1"}, "", {}, {"1", "100000", "1", "-0.00001", "-100000"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.coefficients.empty() ? "A, B, C" : test.coefficients[0] + ", " + test.coefficients[1] +
                                                                 ", " + test.coefficients[2]);
        TypeCoefficients(test.coefficients);
        // What the user typed into the result boxes is never read, only replaced.
        window->Type("Edit4", "old x'");
        window->Type("Edit5", "old x''");

        std::vector<Texts> whileOpen;
        const Texts messages = ClickAndAnswer("Button1", &whileOpen);
        EXPECT_EQ(messages, test.message.empty() ? Texts() : Texts{test.message});
        EXPECT_EQ(whileOpen, test.message.empty() ? std::vector<Texts>() : std::vector<Texts>{test.whileOpen});
        EXPECT_EQ(BoxTexts(), test.after);
    }
}

TEST_F(WindowTest, ClearEmptiesEveryBoxAndZeroesTheWorkingValues) {
    TypeCoefficients({"1", "-3", "2"});
    EXPECT_TRUE(ClickAndAnswer("Button1").empty());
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
    window->Type("Edit4", "typed");
    const Texts boxes = BoxTexts();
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
    EXPECT_EQ(std::memcmp(&before, &WorkingValues, sizeof before), 0);
}

TEST_F(WindowTest, LooksAsDescribed) {
    EXPECT_EQ(window->Caption(), "Calcula Raizes da Equaçao do 2º Grau");
    EXPECT_EQ(window->FormPlace(), (Place{0, 0, 304, 241}));
    EXPECT_EQ(window->FormColour(), (Rgb{0, 128, 128}));
    EXPECT_EQ(Form1->Font(), (TFont{"Tahoma", -11, clWindowText, DEFAULT_CHARSET, {}}));
    EXPECT_FALSE(Form1->OldCreateOrder());
    EXPECT_EQ(Form1->PixelsPerInch(), 96);
    EXPECT_EQ(Form1->TextHeight(), 13);

    const struct {
        TControl* control;
        std::string name;
        Place place;
        std::string text;
        NativeFont font;
        TFontCharset charset;
    } controls[] = {
        {Form1->Label2, "Label2", {88, 40, 20, 14}, "X² +", {"Arial", 11, false, false}, ANSI_CHARSET},
        {Form1->Label3, "Label3", {181, 40, 16, 14}, "X +", {"Arial", 11, false, false}, ANSI_CHARSET},
        {Form1->Label4, "Label4", {260, 40, 15, 14}, "= 0", {"Arial", 11, false, false}, ANSI_CHARSET},
        {Form1->Label1, "Label1", {143, 92, 14, 14}, "x'=", {"Arial", 11, false, false}, ANSI_CHARSET},
        {Form1->Label5, "Label5", {142, 147, 16, 14}, "x''=", {"Arial", 11, false, false}, ANSI_CHARSET},
        {Form1->Edit1, "Edit1", {32, 37, 50, 21}, "A", {"Tahoma", 11, false, false}, DEFAULT_CHARSET},
        {Form1->Edit2, "Edit2", {125, 37, 50, 21}, "B", {"Tahoma", 11, false, false}, DEFAULT_CHARSET},
        {Form1->Edit3, "Edit3", {204, 37, 50, 21}, "C", {"Tahoma", 11, false, false}, DEFAULT_CHARSET},
        {Form1->Edit4, "Edit4", {166, 90, 88, 21}, "", {"Tahoma", 11, false, false}, DEFAULT_CHARSET},
        {Form1->Edit5, "Edit5", {166, 144, 88, 21}, "", {"Tahoma", 11, false, false}, DEFAULT_CHARSET},
        {Form1->Button1, "Button1", {32, 88, 97, 25}, "Calcula Raizes", {"Tahoma", 11, true, true}, ANSI_CHARSET},
        {Form1->Button2, "Button2", {32, 142, 97, 25}, "Limpa Tela", {"Tahoma", 11, true, true}, ANSI_CHARSET},
        {Form1->Button3, "Button3", {32, 192, 97, 25}, "Instruções", {"Tahoma", 11, true, true}, DEFAULT_CHARSET},
    };
    for (const auto& expected : controls) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(window->ControlPlace(expected.name), expected.place);
        EXPECT_TRUE(window->IsVisible(expected.name));
        EXPECT_EQ(window->Text(expected.name), expected.text);
        EXPECT_EQ(window->Font(expected.name), expected.font);
        EXPECT_EQ(expected.control->Name(), expected.name);
        EXPECT_EQ(expected.control->Font().Charset, expected.charset);
        EXPECT_EQ(expected.control->Font().Color, clWindowText);
        EXPECT_EQ(expected.control->ParentFont(), expected.name.starts_with("Edit"));
    }
}

TEST_F(WindowTest, TabVisitsTheBoxesThenTheButtons) {
    window->Focus("Edit1");
    Texts visited;
    for (int i = 0; i < 9; ++i) {
        visited.push_back(window->Focused());
        window->Press(Key::Tab);
    }
    EXPECT_EQ(visited, Texts({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1", "Button2", "Button3", "Edit1"}));
}

TEST_F(WindowTest, EnterAndEscapeInABoxStartNothing) {
    const auto messages = AnswerMessages([&] {
        for (const std::string& box : kBoxes) {
            window->Focus(box);
            window->Press(Key::Enter);
            window->Press(Key::Escape);
        }
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(BoxTexts(), Texts({"A", "B", "C", "", ""}));
    EXPECT_TRUE(AnyWindowVisible());
}

TEST_F(WindowTest, AResizeLeavesTheControlsWhereTheyAre) {
    window->ResizeClient(640, 480);
    EXPECT_EQ(window->FormPlace().width, 640);
    EXPECT_EQ(window->ControlPlace("Button3"), (Place{32, 192, 97, 25}));
    EXPECT_EQ(window->ControlPlace("Edit5"), (Place{166, 144, 88, 21}));
    window->ResizeClient(200, 120);
    EXPECT_EQ(window->ControlPlace("Label4"), (Place{260, 40, 15, 14}));
}

}  // namespace
