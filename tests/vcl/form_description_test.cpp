// The form description: its syntax, and every fault a description can have.
#include <gtest/gtest.h>

#include <ostream>

#include "FormLoader.h"
#include "FormReader.h"
#include "vcl/Forms.h"
#include "../support/RowName.h"
#include "../support/WindowDriver.h"

namespace {

using table::PrintTo;
using vcl::FormValue;

// Parses form descriptions and loads them into controls, checking the result and the wording of
// faults. The first test gives text to ReadFormDescription and inspects the tree of objects,
// properties and values it returns. The others come from a table: each row's text goes through
// LoadFormDescription with bindings for Edit1, Button1 and Button1Click, and must either load or
// throw an Exception with the row's message. Those messages hold line numbers, so the table
// depends on the line layout that WithFault builds.
TEST(FormReader, ReadsEveryKindOfValue) {
    const char* text =
        "object Form1: TForm1\n"
        "  Left = -12\n"
        "  Top = +7\n"
        "  Caption = 'Equa'#231'ao do 2'#186' Grau'\n"
        "  Hint = 'it''s ' +\n"
        "    'two lines'#10'and'#39\n"
        "  Color = clTeal\n"
        "  Font.Style = [fsBold, fsItalic]\n"
        "  Empty = []\n"
        "  Blank = ''\n"
        "  object Button1: TButton\n"
        "    ParentFont = False\n"
        "  end\n"
        "end\n";
    const vcl::FormObject form = vcl::ReadFormDescription("TEST", text);
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    ASSERT_EQ(form.properties.size(), 8u);
    const auto& p = form.properties;
    EXPECT_EQ(p[0].value.integer, -12);
    EXPECT_EQ(p[1].value.integer, 7);
    // #231 is 0xE7 and #186 is 0xBA, kept as single bytes. The literal is split after \xE7 because
    // the a of "ao" is a hex digit and would be taken into the escape.
    EXPECT_EQ(p[2].value.text,
              "Equa\xE7"
              "ao do 2\xBA Grau");
    EXPECT_EQ(p[3].value.text, "it's two lines\nand'");
    EXPECT_EQ(p[3].line, 5);
    EXPECT_EQ(p[4].value.kind, FormValue::Kind::Identifier);
    EXPECT_EQ(p[4].value.text, "clTeal");
    EXPECT_EQ(p[5].name, "Font.Style");
    EXPECT_EQ(p[5].value.items, (std::vector<String>{"fsBold", "fsItalic"}));
    EXPECT_EQ(p[6].value.kind, FormValue::Kind::Set);
    EXPECT_TRUE(p[6].value.items.empty());
    EXPECT_EQ(p[7].value.kind, FormValue::Kind::String);
    EXPECT_EQ(p[7].value.text, "");
    ASSERT_EQ(form.children.size(), 1u);
    EXPECT_EQ(form.children[0].name, "Button1");
    EXPECT_EQ(form.children[0].line, 11);
    EXPECT_EQ(form.children[0].properties[0].value.text, "False");
}

// Holds the click method to bind, since the forms loaded below are plain TForm objects.
class Handlers {
public:
    void Button1Click(TObject*) {}
};

// A description that loads, with one fault put in at a time.
String WithFault(const String& inForm, const String& inEdit = "", const String& extra = "") {
    return "object TestForm: TTestForm\n" + inForm + "  object Edit1: TEdit\n" + inEdit +
           "  end\n"
           "  object Button1: TButton\n"
           "    OnClick = Button1Click\n"
           "  end\n" +
           extra + "end\n";
}

// The form and, inside it, objects each inside the one before, one a line.
String NestedObjects(int count) {
    String text = "object TestForm: TTestForm\n";
    for (int i = 0; i < count; ++i) text += "object a: b\n";
    return text;
}

struct Fault {
    const char* name;
    String text;
    const char* message;  // nullptr: the description loads
};

class FormLoaderFault : public ::testing::TestWithParam<Fault> {
protected:
    void TearDown() override { Application->Terminate(); }
};

TEST_P(FormLoaderFault, NamesResourceLineAndFault) {
    const Fault& test = GetParam();
    Handlers handlers;
    TEdit* edit = nullptr;
    TButton* button = nullptr;
    TFormBindings bindings;
    // The loader fills these pointers by reference and knows the members' types from them, which
    // is how Edit1 described as a TButton becomes a fault.
    bindings.Field("Edit1", edit).Field("Button1", button).Handler("Button1Click", &handlers, &Handlers::Button1Click);
    // A plain TForm: the TTestForm in the messages is the class name passed to the loader.
    // Declared after the pointers and handlers, it is destroyed before them.
    TForm form(nullptr);
    try {
        vcl::LoadFormDescription(form, "TEST", "TTestForm", test.text, bindings);
        EXPECT_EQ(test.message, nullptr);
        EXPECT_NE(edit, nullptr);
        EXPECT_NE(button, nullptr);
    } catch (const Exception& e) {
        // A row that should load but throws stops here, before a null pointer is made into a
        // String.
        ASSERT_NE(test.message, nullptr) << e.Message();
        EXPECT_EQ(e.Message(), "TEST, " + String(test.message));
    }
    EXPECT_FALSE(AnyWindowVisible());  // nothing half-built ever shows
}

const Fault kFaults[] = {
    {"Sound", WithFault(""), nullptr},
    {"EmptyText", "", "line 1: 'object' expected, the end of the text found"},
    {"UnknownClass", WithFault("", "", "  object Label1: TMemo\n  end\n"), "line 7: unknown class TMemo"},
    {"FormOnAForm", WithFault("", "", "  object Form2: TForm\n  end\n"), "line 7: a TForm cannot be placed on a form"},
    {"UnknownProperty", WithFault("", "    Foo = 1\n"), "line 3: TEdit has no property Foo"},
    // A form to be shown, whose description then fails: it never shows.
    {"ShownFormWithAFault", WithFault("  Visible = True\n", "    Foo = 1\n"), "line 4: TEdit has no property Foo"},
    {"PropertyOfAnotherClass", WithFault("", "    Caption = 'x'\n"), "line 3: TEdit has no property Caption"},
    {"UnknownFormProperty", WithFault("  Width = 5\n"), "line 2: TTestForm has no property Width"},
    {"StringForANumber", WithFault("", "    Left = 'x'\n"), "line 3: Left needs a whole number"},
    {"NeitherTrueNorFalse", WithFault("", "    Visible = Yes\n"), "line 3: Visible needs True or False"},
    {"UnknownColour", WithFault("  Color = clPink\n"), "line 2: unknown colour clPink"},
    {"BlackByItsNumber", WithFault("  Color = 0\n"), nullptr},
    {"NegativeColour", WithFault("  Color = -1\n"), "line 2: Color needs a colour"},
    {"UnknownFontStyle", WithFault("", "    Font.Style = [fsBold, fsShadow]\n"), "line 3: unknown font style fsShadow"},
    {"UnknownCharset", WithFault("", "    Font.Charset = KLINGON_CHARSET\n"),
     "line 3: unknown charset KLINGON_CHARSET"},
    {"UnknownMember", WithFault("", "", "  object Edit9: TEdit\n  end\n"), "line 7: TTestForm has no member Edit9"},
    {"UnknownHandler", WithFault("", "    OnClick = Edit1Click\n"), "line 3: TTestForm has no handler Edit1Click"},
    {"NameUsedTwice", WithFault("", "", "  object Edit1: TEdit\n  end\n"), "line 7: the name Edit1 is used twice"},
    {"MemberOfAnotherClass",
     "object TestForm: TTestForm\n  object Edit1: TButton\n  end\n"
     "  object Button1: TButton\n  end\nend\n",
     "line 2: Edit1 is a TEdit in TTestForm, not a TButton"},
    {"MemberMissing", "object TestForm: TTestForm\n  object Edit1: TEdit\n  end\nend\n",
     "line 1: member Button1 of TTestForm is not in the description"},
    {"AnotherFormClass", "object TestForm: TOther\nend\n", "line 1: the description is of TOther, not of TTestForm"},
    {"ControlInsideAnEdit", WithFault("", "    object Inner: TEdit\n    end\n"),
     "line 3: TEdit cannot hold other controls"},
    {"FormWithoutEnd", "object TestForm: TTestForm\n  object Edit1: TEdit\n  end\n",
     "line 1: object TestForm has no 'end'"},
    {"ControlWithoutEnd", WithFault("", "", "  object Label1: TLabel\n"), "line 1: object TestForm has no 'end'"},
    {"UnclosedString", WithFault("", "    Text = 'abc\n"), "line 3: a string without its closing quote"},
    {"CharacterCodeTooLarge", WithFault("", "    Text = 'a'#300\n"), "line 3: a character code #300 outside 0 to 255"},
    {"CharacterCodeJustTooLarge", WithFault("", "    Text = #256\n"), "line 3: a character code #256 outside 0 to 255"},
    {"LargestCharacterCode", WithFault("", "    Text = #255\n"), nullptr},
    {"NumberAfterPlus", WithFault("", "    Text = 'a' + 5\n"), "line 3: a string after '+' expected, '5' found"},
    {"NumberOutOfRange", WithFault("", "    Left = 99999999999\n"), "line 3: the number 99999999999 is out of range"},
    {"SignWithoutNumber", WithFault("", "    Left = -\n"), "line 3: a sign without a number"},
    {"NoEqualsSign", WithFault("", "    Left 5\n"), "line 3: '=' expected, '5' found"},
    {"StringForEqualsSign", WithFault("", "    Left 'it''s'\n"), "line 3: '=' expected, 'it's' found"},
    {"UnclosedSet", WithFault("", "    Font.Style = [fsBold\n"), "line 4: ']' expected, 'end' found"},
    {"UnexpectedCharacter", WithFault("", "    Left = @\n"), "line 3: unexpected character '@'"},
    {"TextAfterTheEnd", WithFault("") + "end\n", "line 8: text after the end of the form"},
    {"NestedTooDeep", NestedObjects(10000), "line 65: objects nested deeper than 64 levels"},
    {"FontHeightTooLarge", WithFault("", "    Font.Height = 100000\n"),
     "line 3: Font.Height 100000 is outside -1000 to 1000"},
    {"FontHeightTooSmall", WithFault("", "    Font.Height = -2147483648\n"),
     "line 3: Font.Height -2147483648 is outside -1000 to 1000"},
    {"LargestFontHeight", WithFault("", "    Font.Height = 1000\n"), nullptr},
    {"SmallestFontHeight", WithFault("", "    Font.Height = -1000\n"), nullptr},
};

// gtest needs test names unique within the suite, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Faults, FormLoaderFault, ::testing::ValuesIn(kFaults), RowName());

}  // namespace
