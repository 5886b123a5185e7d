// A small form built for real from its description, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <stdexcept>

#include "../support/WindowDriver.h"
#include "vcl/Vcl.h"

namespace {

// Builds a form from its description and drives it as a user would, comparing what the form's own
// properties, the window driver and the Qt widgets say. TFixtureForm binds its members and click
// handlers while it is constructed; clicks, sender and fail let a test see or choose what a click
// does. FormTest starts Application, creates and shows the form, and offers a WindowDriver and the
// Find lookup by object name. The driver is let go before Terminate.
class TFixtureForm : public TForm {
public:
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;

    explicit TFixtureForm(TComponent* Owner) : TForm(Owner) {
        // A member bound here but absent from the description is a fault, so the two must change
        // together.
        ReadDescription("TFixtureForm", TFormBindings()
                                            .Field("Label1", Label1)
                                            .Field("Edit1", Edit1)
                                            .Field("Edit2", Edit2)
                                            .Field("Button1", Button1)
                                            .Field("Button2", Button2)
                                            .Handler("Button1Click", this, &TFixtureForm::Button1Click)
                                            .Handler("Button2Click", this, &TFixtureForm::Button2Click));
    }

    void Button1Click(TObject* Sender) {
        ++clicks;
        sender = Sender;
    }
    // An empty std::function throws std::bad_function_call, so a test sets fail before it clicks
    // Button2.
    void Button2Click(TObject*) { fail(); }

    int clicks = 0;
    TObject* sender = nullptr;
    std::function<void()> fail;
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        Application->SetTitle("Fixture");
        // Fills form by reference and makes it the main form; Run later sets the same pointer back
        // to null.
        Application->CreateForm(form);
        form->Show();
        driver = std::make_unique<WindowDriver>("FixtureForm");
        // Not owned, and left dangling once Run has destroyed the forms: after that, look the
        // window up again with Find.
        window = Find<QWidget>("FixtureForm");
    }
    void TearDown() override {
        driver.reset();
        Application->Terminate();
    }

    // The widgets themselves, for what only Qt can tell.
    template <class Widget>
    Widget* Find(const char* name) const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // A top-level window of this name ends the search, even when it is not a Widget and
            // the cast gives null.
            if (top->objectName() == name) return qobject_cast<Widget*>(top);
            if (auto* child = top->findChild<Widget*>(name)) return child;
        }
        return nullptr;
    }

    TFixtureForm* form = nullptr;
    std::unique_ptr<WindowDriver> driver;
    QWidget* window = nullptr;
};

TEST_F(FormTest, TakesPlacesSizesColoursAndFontsFromItsDescription) {
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Fixture ça"));
    EXPECT_EQ(form->GetText(),
              "Fixture \xE7"
              "a");
    EXPECT_EQ(window->pos(), QPoint(10, 20));
    EXPECT_EQ(window->size(), QSize(200, 120));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(form->Color(), clTeal);
    // What the description says of the screen it was made on, kept as it says.
    EXPECT_TRUE(form->OldCreateOrder());
    EXPECT_EQ(form->PixelsPerInch(), 120);
    EXPECT_EQ(form->TextHeight(), 16);

    const struct {
        const char* name;
        Place place;
    } places[] = {
        {"Label1", {8, 8, 40, 14}},   {"Edit1", {50, 6, 60, 21}},     {"Edit2", {120, 6, 60, 21}},
        {"Button1", {8, 40, 90, 25}}, {"Button2", {100, 40, 90, 25}},
    };
    for (const auto& place : places) EXPECT_EQ(driver->ControlPlace(place.name), place.place);

    auto* label = Find<QLabel>("Label1");
    EXPECT_EQ(label->text(), QString::fromUtf8("X² +"));
    EXPECT_EQ(label->font().pixelSize(), 12);
    EXPECT_TRUE(label->font().bold() && label->font().italic() && label->font().underline() &&
                label->font().strikeOut());
    EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans");  // metrics of Arial
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(IsNear(driver->Colours("Label1").background, {0, 128, 128}));  // on the form's colour
    EXPECT_EQ(form->Label1->Font().Charset, ANSI_CHARSET);
    EXPECT_FALSE(form->Label1->ParentFont());

    // Edit boxes take the form's font.
    EXPECT_TRUE(form->Edit1->ParentFont());
    EXPECT_EQ(form->Edit1->Font(), form->Font());
    EXPECT_EQ(Find<QLineEdit>("Edit1")->font().pixelSize(), 11);
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "it's joined");
    EXPECT_EQ(form->Edit2->GetText(), "");

    // A positive height is the cell: the character height comes out smaller.
    const QFont buttonFont = Find<QPushButton>("Button1")->font();
    // Qt's pixel size is the character height, while QFontMetrics::height() is ascent plus
    // descent. The exact size depends on the font, so the test asks for less than 16 and for a
    // whole cell that fits in 16.
    EXPECT_LT(buttonFont.pixelSize(), 16);
    EXPECT_LE(QFontMetrics(buttonFont).height(), 16);
    EXPECT_EQ(form->Button2->Font().Charset, DEFAULT_CHARSET);
}

TEST_F(FormTest, TabFollowsTabOrderAndSkipsLabels) {
    driver->Focus("Edit2");
    // Five stops for four controls, so the last shows the way round to the start. Edit2 comes
    // before Edit1 although it is placed to its right, so position does not set the order.
    EXPECT_EQ(TabWalk(*driver, 5), (std::vector<std::string>{"Edit2", "Edit1", "Button1", "Button2", "Edit2"}));
}

TEST_F(FormTest, AClickReachesItsHandlerWithTheSender) {
    driver->Click("Button1");
    EXPECT_EQ(form->clicks, 1);
    EXPECT_EQ(form->sender, form->Button1);
}

TEST_F(FormTest, EnterAndEscapeInAnEditBoxStartNothing) {
    EXPECT_TRUE(EnterAndEscapeIn(*driver, {"Edit1", "Edit2"}).empty());
    // No click means Enter did not press Button1; the visible window below means Escape did not
    // close the form.
    EXPECT_EQ(form->clicks, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FormTest, AHandlersExceptionIsShownAndTheProgramGoesOn) {
    // An Exception's text is turned from Windows-1252 into Unicode. The what() of the
    // std::runtime_error is shown when it is plain ASCII; with other bytes it gives the general
    // message, as do an empty text and a thrown int. std::bad_alloc has a message of its own
    // instead of its what().
    const struct {
        std::function<void()> fail;
        std::string shown;
    } cases[] = {
        {[] { throw Exception("Falhou: a\xE7\xE3o"); }, "Falhou: ação"},
        {[] { throw std::runtime_error("vector::reserve"); }, "vector::reserve"},
        {[] { throw std::runtime_error("não ASCII"); }, "Ocorreu um erro inesperado."},
        {[] { throw std::bad_alloc(); }, "Memória insuficiente."},
        {[] { throw Exception(""); }, "Ocorreu um erro inesperado."},
        {[] { throw 42; }, "Ocorreu um erro inesperado."},
    };
    for (const auto& test : cases) {
        form->fail = test.fail;
        driver->Focus("Button2");
        const auto boxes = AnswerMessages([&] { driver->Click("Button2"); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, test.shown);
        EXPECT_TRUE(boxes[0].error);
        EXPECT_EQ(boxes[0].title, "Fixture");
        EXPECT_EQ(driver->Focused(), "Button2");  // back where it was
    }
    driver->Click("Button1");
    EXPECT_EQ(form->clicks, 1);
}

TEST_F(FormTest, ShowMessageReturnsOnlyOnceTheBoxIsClosed) {
    // Read twice: false in the callback, while the box is open and ShowMessage has not come back,
    // and true after AnswerMessages.
    bool returned = false;
    const auto boxes = AnswerMessages(
        [&] {
            ShowMessage("Linha 1\nLinha 2 \xE7");
            returned = true;
        },
        [&](const SeenMessage&) { EXPECT_FALSE(returned); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(returned);
    EXPECT_EQ(boxes[0].text, "Linha 1\nLinha 2 ç");
    EXPECT_FALSE(boxes[0].error);
    EXPECT_EQ(boxes[0].title, "Fixture");
}

TEST_F(FormTest, TextCrossesToTheToolkitInWindows1252) {
    // 0x80 tells Windows-1252 from Latin-1: it is the euro sign in the first and a control code in
    // the second.
    form->Edit2->SetText("Equa\xE7\xE3o \x80");
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), QString::fromUtf8("Equação €"));
    // QLineEdit::setText leaves the cursor at the end, so SetText has to move it back for this to
    // hold.
    EXPECT_EQ(Find<QLineEdit>("Edit2")->cursorPosition(), 0);  // the start of a long text shows
    Find<QLineEdit>("Edit2")->clear();
    // Typed as a keyboard layout or input method sends it.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ó² 中"));
    QApplication::sendEvent(Find<QLineEdit>("Edit2"), &typed);
    // ó is 0xF3 and ² is 0xB2; the Chinese character has no Windows-1252 byte and becomes a
    // question mark.
    EXPECT_EQ(form->Edit2->GetText(), "\xF3\xB2 ?");
}

// Whatever the user's locale, as the program's own texts are.
TEST_F(FormTest, WhatTheToolkitWritesIsInPortuguese) {
    // Qt leaves this menu to the caller to delete.
    const std::unique_ptr<QMenu> menu(Find<QLineEdit>("Edit1")->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Cuts the shortcut that follows the tab in an action's text, leaving the label and its &
        // mnemonic.
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
    }
    EXPECT_EQ(texts.join(" | ").toStdString(),
              "&Desfazer | &Refazer | Recor&tar | &Copiar | C&olar | Excluir | Selecionar tudo");
}

// A form is a window of its own, whatever the toolkit would make of it.
TEST_F(FormTest, AFormCannotBePlacedOnAnother) {
    TForm other(nullptr);
    try {
        other.SetParent(form);
        ADD_FAILURE() << "a form was placed on another";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "A form cannot be placed on another control.");
    }
    EXPECT_EQ(other.Parent(), nullptr);
}

TEST_F(FormTest, RunShowsTheMainFormUntilItIsClosedThenDestroysTheForms) {
    EXPECT_EQ(Application->MainForm(), form);
    // Queued first, because Run does not return until the window is closed; the step runs inside
    // Run's event loop.
    RunSoon([&] {
        EXPECT_TRUE(window->isVisible());
        driver->Close();
    });
    Application->Run();
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(form, nullptr);  // the reference CreateForm filled no longer points at it
    EXPECT_EQ(Find<QWidget>("FixtureForm"), nullptr);

    // With the toolkit ended, an exception still reaches the user.
    testing::internal::CaptureStderr();
    // The text now goes to stderr after the application's title, where the earlier tests saw a
    // message box.
    Application->ShowException(Exception("depois do fim"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fixture: depois do fim\n");
}

}  // namespace
