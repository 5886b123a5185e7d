// The main window, built from its real description and driven in process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <cstring>

#include "../support/MessageBoxes.h"
#include "../support/WindowDriver.h"
#include "Unit1.h"

namespace {

const QStringList kBoxes = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};

QString WidgetText(QWidget& widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    return qobject_cast<QPushButton*>(&widget)->text();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorkingValues = {};
        Application->Initialize();
        Application->SetTitle("Raizes");
        Application->CreateForm(Form1);
        window = std::make_unique<WindowDriver>("Form1");
        window->Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window->Window()));
    }
    void TearDown() override { Application->Terminate(); }

    // Clicks a button; returns the texts of the message boxes it showed,
    // noting what the five boxes held while each was open.
    QStringList ClickAndAnswer(const QString& button, QList<QStringList>* boxesWhileOpen = nullptr) {
        QStringList messages;
        const auto seen = AnswerBoxes([&] { window->Click(button); },
                                      [&](const SeenBox&) {
                                          if (boxesWhileOpen) boxesWhileOpen->append(window->Texts(kBoxes));
                                      });
        for (const SeenBox& box : seen) {
            EXPECT_EQ(box.title, "Raizes");
            messages << box.text;
        }
        return messages;
    }

    std::unique_ptr<WindowDriver> window;
};

TEST_F(WindowTest, CalculateShowsTheRightMessageAtTheRightTime) {
    const struct {
        QStringList coefficients;  // empty: the texts at start
        QString message;           // empty: none
        QStringList whileOpen;     // the five boxes while the message is open
        QStringList after;
    } cases[] = {
        {{}, "Nao existe Raiz", {"", "", "", "", ""}, {"", "", "", "", ""}},
        {{"1", "-3", "2"}, "", {}, {"1", "-3", "2", "2", "1"}},
        {{"0", "2", "-4"},
         QString::fromUtf8("Equacao do 1º Grau -- Só existe uma raiz"),
         {"0", "2", "-4", "old x'", "old x''"},
         {"0", "2", "-4", "2", ""}},
        {{"1", "2", "1"},
         QString::fromUtf8("Só existe uma raiz"),
         {"1", "2", "1", "old x'", "old x''"},
         {"1", "2", "1", "-1", ""}},
        {{"1", "0", "1"}, "Delta < 0\nNao existe Raiz", {"", "", "", "", ""}, {"", "", "", "", ""}},
        {{"0", "0", "5"}, "Nao existe Raiz", {"", "", "", "", ""}, {"", "", "", "", ""}},
        {{"2.9", "0", "-8"}, "", {}, {"2.9", "0", "-8", "2", "-2"}},
        {{"3", "1", "-1"}, "", {}, {"3", "1", "-1", "0.434258550405502", "-0.767591893672943"}},
        {{"-1", "0", "4"}, "", {}, {"-1", "0", "4", "-2", "2"}},
        {{"1", "100000", "1"}, "", {}, {"1", "100000", "1", "-9.99999974737875E-6", "-100000"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.coefficients.join(", ").toStdString());
        if (!test.coefficients.isEmpty()) {
            for (int i = 0; i < 3; ++i) window->Type(kBoxes[i], test.coefficients[i]);
        }
        // What the user typed into the result boxes is never read, only replaced.
        window->Type("Edit4", "old x'");
        window->Type("Edit5", "old x''");

        QList<QStringList> whileOpen;
        const QStringList messages = ClickAndAnswer("Button1", &whileOpen);
        EXPECT_EQ(messages, test.message.isEmpty() ? QStringList() : QStringList{test.message});
        EXPECT_EQ(whileOpen, test.message.isEmpty() ? QList<QStringList>() : QList<QStringList>{test.whileOpen});
        EXPECT_EQ(window->Texts(kBoxes), test.after);
    }
}

TEST_F(WindowTest, ClearEmptiesEveryBoxAndZeroesTheWorkingValues) {
    for (int i = 0; i < 3; ++i) window->Type(kBoxes[i], QStringList{"1", "-3", "2"}[i]);
    EXPECT_TRUE(ClickAndAnswer("Button1").isEmpty());
    EXPECT_EQ(WorkingValues.X1, 2.0f);

    EXPECT_TRUE(ClickAndAnswer("Button2").isEmpty());
    EXPECT_EQ(window->Texts(kBoxes), QStringList({"", "", "", "", ""}));
    const float zeroes[] = {WorkingValues.A, WorkingValues.B, WorkingValues.C,
                            WorkingValues.Delta, WorkingValues.X1, WorkingValues.X2};
    for (const float value : zeroes) EXPECT_EQ(value, 0.0f);

    // Calculating the empty boxes finds no root.
    EXPECT_EQ(ClickAndAnswer("Button1"), QStringList{"Nao existe Raiz"});
    EXPECT_EQ(window->Texts(kBoxes), QStringList({"", "", "", "", ""}));
}

TEST_F(WindowTest, InstructionsShowTheHelpTextAndChangeNothing) {
    for (int i = 0; i < 3; ++i) window->Type(kBoxes[i], QStringList{"3", "1", "-1"}[i]);
    ClickAndAnswer("Button1");
    window->Type("Edit4", "typed");
    const QStringList boxes = window->Texts(kBoxes);
    const struct WorkingValues before = WorkingValues;

    const QString help = QString::fromUtf8(
        "EQUAÇÕES DE 2º GRAU\n\n DEFINIÇÕES:\n\n\n As equações do 2º grau ou equações quadráticas são da "
        "forma\n\n  Ax² + bx +  c = 0, em que A, B e C são números reais e 'A' diferente de 0.\n\n  'A' é o "
        "coeficiente de x²\n  'B' é o coeficiente de 'X' e 'C' é o termo independente.\n\n Uma equação "
        "diz-se completa se  'B' e 'C' são diferentes de zero;\n Caso contrário, temos uma equação "
        "incompleta.\n\n  Quando uma equação do 2º grau tem a forma ax² + bx + c = 0,temos uma equação "
        "completa\n");
    EXPECT_EQ(ClickAndAnswer("Button3"), QStringList{help});
    EXPECT_EQ(window->Texts(kBoxes), boxes);
    EXPECT_EQ(std::memcmp(&before, &WorkingValues, sizeof before), 0);
}

TEST_F(WindowTest, LooksAsDescribed) {
    QWidget& form = window->Window();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Calcula Raizes da Equaçao do 2º Grau"));
    EXPECT_EQ(form.size(), QSize(304, 241));
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(Form1->Font().Name, "Tahoma");
    EXPECT_EQ(Form1->Font().Height, -11);
    EXPECT_FALSE(Form1->OldCreateOrder());
    EXPECT_EQ(Form1->PixelsPerInch(), 96);
    EXPECT_EQ(Form1->TextHeight(), 13);

    const struct {
        TControl* control;
        QString name;
        QRect place;
        QString text;
        const char* font;
        bool bold;
        TFontCharset charset;
    } controls[] = {
        {Form1->Label2, "Label2", {88, 40, 20, 14}, QString::fromUtf8("X² +"), "Arial", false, ANSI_CHARSET},
        {Form1->Label3, "Label3", {181, 40, 16, 14}, "X +", "Arial", false, ANSI_CHARSET},
        {Form1->Label4, "Label4", {260, 40, 15, 14}, "= 0", "Arial", false, ANSI_CHARSET},
        {Form1->Label1, "Label1", {143, 92, 14, 14}, "x'=", "Arial", false, ANSI_CHARSET},
        {Form1->Label5, "Label5", {142, 147, 16, 14}, "x''=", "Arial", false, ANSI_CHARSET},
        {Form1->Edit1, "Edit1", {32, 37, 50, 21}, "A", "Tahoma", false, DEFAULT_CHARSET},
        {Form1->Edit2, "Edit2", {125, 37, 50, 21}, "B", "Tahoma", false, DEFAULT_CHARSET},
        {Form1->Edit3, "Edit3", {204, 37, 50, 21}, "C", "Tahoma", false, DEFAULT_CHARSET},
        {Form1->Edit4, "Edit4", {166, 90, 88, 21}, "", "Tahoma", false, DEFAULT_CHARSET},
        {Form1->Edit5, "Edit5", {166, 144, 88, 21}, "", "Tahoma", false, DEFAULT_CHARSET},
        {Form1->Button1, "Button1", {32, 88, 97, 25}, "Calcula Raizes", "Tahoma", true, ANSI_CHARSET},
        {Form1->Button2, "Button2", {32, 142, 97, 25}, "Limpa Tela", "Tahoma", true, ANSI_CHARSET},
        {Form1->Button3, "Button3", {32, 192, 97, 25}, QString::fromUtf8("Instruções"), "Tahoma", true,
         DEFAULT_CHARSET},
    };
    for (const auto& expected : controls) {
        SCOPED_TRACE(expected.name.toStdString());
        QWidget& widget = window->Find(expected.name);
        EXPECT_EQ(widget.geometry(), expected.place);
        EXPECT_TRUE(widget.isVisible());
        EXPECT_EQ(expected.control->Name(), expected.name.toStdString());
        EXPECT_EQ(expected.control->Font().Name, expected.font);
        EXPECT_EQ(expected.control->Font().Charset, expected.charset);
        EXPECT_EQ(expected.control->Font().Style.Contains(TFontStyle::fsBold), expected.bold);
        EXPECT_EQ(expected.control->Font().Style.Contains(TFontStyle::fsItalic), expected.bold);
        EXPECT_EQ(expected.control->Font().Color, clWindowText);
        EXPECT_EQ(widget.font().pixelSize(), 11);
        EXPECT_EQ(widget.font().bold(), expected.bold);
        EXPECT_EQ(widget.font().italic(), expected.bold);
        EXPECT_EQ(WidgetText(widget), expected.text);
    }
    EXPECT_EQ(QFontInfo(window->Find("Label2").font()).family(), "Liberation Sans");
}

TEST_F(WindowTest, TabVisitsTheBoxesThenTheButtons) {
    window->Find("Edit1").setFocus();
    QStringList visited;
    for (int i = 0; i < 9; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1", "Button2",
                                    "Button3", "Edit1"}));
}

TEST_F(WindowTest, EnterAndEscapeStartNothing) {
    const auto boxes = AnswerBoxes([&] {
        for (const QString& box : kBoxes) {
            QTest::keyClick(&window->Find(box), Qt::Key_Return);
            QTest::keyClick(&window->Find(box), Qt::Key_Enter);
            QTest::keyClick(&window->Find(box), Qt::Key_Escape);
        }
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(window->Texts(kBoxes), QStringList({"A", "B", "C", "", ""}));
    EXPECT_TRUE(window->Window().isVisible());
}

TEST_F(WindowTest, AResizeLeavesTheControlsWhereTheyAre) {
    window->Window().resize(640, 480);
    QApplication::processEvents();
    EXPECT_EQ(window->Find("Button3").geometry(), QRect(32, 192, 97, 25));
    EXPECT_EQ(window->Find("Edit5").geometry(), QRect(166, 144, 88, 21));
    EXPECT_EQ(window->Find("Label4").geometry(), QRect(260, 40, 15, 14));
}

}  // namespace
