// What the description can say of a control that the program's own window
// does not use, read back through the toolkit on every backend: a control's
// own colours, a system colour of its own, the place in the tab order of one
// without a TabOrder, and a caption wider than its control; and a control
// the program adds itself.
#include <gtest/gtest.h>

#include "FormLoader.h"
#include "vcl/Forms.h"
#include "../support/WindowDriver.h"

namespace {

const char* const kDescription =
    "object ParityForm: TParityForm\n"
    "  ClientWidth = 220\n"
    "  ClientHeight = 110\n"
    "  Visible = True\n"
    "  object Edit1: TEdit\n"
    "    Left = 8\n    Top = 8\n    Width = 60\n    Height = 21\n"
    "    Color = clYellow\n    Font.Color = clRed\n    Text = 'H8H8'\n"
    "    TabOrder = 1\n"
    "  end\n"
    "  object Edit2: TEdit\n"  // no TabOrder: after the ordered ones
    "    Left = 80\n    Top = 8\n    Width = 60\n    Height = 21\n"
    "  end\n"
    "  object Edit3: TEdit\n"
    "    Left = 152\n    Top = 8\n    Width = 60\n    Height = 21\n"
    "    TabOrder = 0\n"
    "  end\n"
    "  object Label1: TLabel\n"
    "    Left = 8\n    Top = 48\n    Width = 60\n    Height = 24\n"
    "    Caption = 'H8H8'\n    Font.Color = clBlue\n    Font.Height = -20\n"
    "  end\n"
    "  object Label2: TLabel\n"
    "    Left = 80\n    Top = 48\n    Width = 60\n    Height = 24\n"
    "    Caption = 'H8H8'\n    Color = clWindow\n"
    "  end\n"
    "  object Button1: TButton\n"  // narrower than its caption
    "    Left = 8\n    Top = 80\n    Width = 20\n    Height = 25\n"
    "    Caption = 'Calcula Raizes'\n    TabOrder = 2\n"
    "  end\n"
    "end\n";

class ParityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        TFormBindings bindings;
        bindings.Field("Edit1", edit1)
            .Field("Edit2", edit2)
            .Field("Edit3", edit3)
            .Field("Label1", label1)
            .Field("Label2", label2)
            .Field("Button1", button1);
        form = std::make_unique<TForm>(nullptr);
        vcl::LoadFormDescription(*form, "TEST", "TParityForm", kDescription, bindings);
        window = std::make_unique<WindowDriver>("ParityForm");
    }
    void TearDown() override {
        window.reset();
        form.reset();
        Application->Terminate();
    }

    TEdit *edit1 = nullptr, *edit2 = nullptr, *edit3 = nullptr;
    TLabel *label1 = nullptr, *label2 = nullptr;
    TButton* button1 = nullptr;
    std::unique_ptr<TForm> form;
    std::unique_ptr<WindowDriver> window;
};

// Tab goes round, so the order shows in where the focus starts.
TEST_F(ParityTest, AControlWithoutATabOrderComesAfterTheOrderedOnes) {
    EXPECT_EQ(window->Focused(), "Edit3");
    EXPECT_EQ(TabWalk(*window, 5), (std::vector<std::string>{"Edit3", "Edit1", "Button1", "Edit2", "Edit3"}));
}

// A caption wider than its control is not clipped: the control grows to the
// right from where it is placed, on every backend, as labels do.
TEST_F(ParityTest, AButtonGrowsToFitItsCaption) {
    const Place place = window->ControlPlace("Button1");
    EXPECT_EQ(place.left, 8);
    EXPECT_EQ(place.top, 80);
    EXPECT_EQ(place.height, 25);
    EXPECT_GT(place.width, window->CaptionWidth("Button1"));
}

TEST_F(ParityTest, AControlHasItsOwnColours) {
    window->Focus("Edit3");
    const Painted edit = window->Colours("Edit1");
    EXPECT_EQ(edit.background, (Rgb{255, 255, 0}));
    EXPECT_TRUE(IsNear(edit.text, {255, 0, 0}));
    // On a form of the system's colour.
    EXPECT_TRUE(IsNear(window->Colours("Label1").text, {0, 0, 255}));
}

// A system colour given to a control is the one the system paints with it
// elsewhere: a label of the boxes' colour has their face.
TEST_F(ParityTest, AControlGivenASystemColourHasItsFace) {
    window->Focus("Edit3");
    EXPECT_EQ(window->Colours("Label2").background, window->Colours("Edit2").background);
}

// A control made in code and named before it is on its form, as a program
// may add one: screen readers hear the name once the form has it.
TEST_F(ParityTest, AControlNamedBeforeItIsPlacedIsHeardByThatName) {
    if (!WindowDriver::CarriesGivenNames()) GTEST_SKIP() << "the accessibility interface here drops given names";
    TEdit& box = form->MakeComponent<TEdit>();
    box.SetName("Edit9");
    box.SetAccessibleName("Coeficiente D");
    box.SetBounds(80, 80, 60, 21);
    box.SetParent(form.get());
    EXPECT_EQ(window->AccessibleName("Edit9"), "Coeficiente D");
}

}  // namespace
