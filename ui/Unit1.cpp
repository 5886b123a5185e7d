/*
 * Takes three coefficients from the window, has the equation solved and shows its roots or a
 * message. The constructor has the form's description fill the control pointers and tie the
 * handlers by name, and clicks then arrive in those handlers. The numbers of a calculation live in
 * the one global WorkingValues: Button1Click fills in the coefficients, Solve adds the roots and
 * ClearForm zeroes them all. ClearForm reaches the boxes through Form1, so that pointer must be
 * set before a click can lead there.
 */
#include "Unit1.h"

TForm1* Form1 = nullptr;
struct WorkingValues WorkingValues;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    // Controls and handlers are matched by these strings, so a name changed here must change in
    // the description too. The member pointers are null until this call has filled them, so
    // whatever touches a box stays below it.
    ReadDescription("TForm1", TFormBindings()
                                  .Field("Edit1", Edit1)
                                  .Field("Edit2", Edit2)
                                  .Field("Edit3", Edit3)
                                  .Field("Edit4", Edit4)
                                  .Field("Edit5", Edit5)
                                  .Field("Button1", Button1)
                                  .Field("Button2", Button2)
                                  .Field("Label2", Label2)
                                  .Field("Label3", Label3)
                                  .Field("Label4", Label4)
                                  .Field("Label1", Label1)
                                  .Field("Label5", Label5)
                                  .Field("Button3", Button3)
                                  .Handler("Button1Click", this, &TForm1::Button1Click)
                                  .Handler("Button2Click", this, &TForm1::Button2Click)
                                  .Handler("Button3Click", this, &TForm1::Button3Click));
    // What a screen reader says of each box; the buttons are known by their captions.
    Edit1->SetAccessibleName("Coeficiente A");
    Edit2->SetAccessibleName("Coeficiente B");
    Edit3->SetAccessibleName("Coeficiente C");
    Edit4->SetAccessibleName("Raiz x'");
    Edit5->SetAccessibleName("Raiz x''");
    // The roots appear away from the focus: screen readers say them.
    Edit4->SetLiveRegion(true);
    Edit5->SetLiveRegion(true);
}

void ClearForm() {
    Form1->Edit1->SetText("");
    Form1->Edit2->SetText("");
    Form1->Edit3->SetText("");
    Form1->Edit4->SetText("");
    Form1->Edit5->SetText("");
    // Value-initialization sets each number back to zero, so no root of an earlier calculation
    // outlives the boxes.
    WorkingValues = {};
}

// Calcula Raizes
void TForm1::Button1Click(TObject* /*Sender*/) {
    WorkingValues.A = StoreCoefficient(ParseCoefficient(Edit1->GetText()));
    WorkingValues.B = StoreCoefficient(ParseCoefficient(Edit2->GetText()));
    WorkingValues.C = StoreCoefficient(ParseCoefficient(Edit3->GetText()));
    switch (Solve(WorkingValues)) {
        case RootCase::LinearRoot:
            // The message comes first, so the root appears, and is spoken, only after ShowMessage
            // returns.
            ShowMessage("Equacao do 1º Grau -- Só existe uma raiz");
            Edit4->SetText(FloatToStr(WorkingValues.X1));
            // Removes a second root left by an earlier calculation; an empty text is not
            // announced.
            Edit5->SetText("");
            break;
        case RootCase::NoRoot:
            // Empties the coefficients as well as the roots, before the message appears.
            ClearForm();
            ShowMessage("Nao existe Raiz");
            break;
        case RootCase::NegativeDelta:
            ClearForm();
            ShowMessage("Delta < 0\nNao existe Raiz");
            break;
        case RootCase::DoubleRoot:
            ShowMessage("Só existe uma raiz");
            Edit4->SetText(FloatToStr(WorkingValues.X1));
            Edit5->SetText("");
            break;
        case RootCase::TwoRoots:
            Edit4->SetText(FloatToStr(WorkingValues.X1));
            Edit5->SetText(FloatToStr(WorkingValues.X2));
            break;
    }
}

// Limpa Tela
void TForm1::Button2Click(TObject* /*Sender*/) {
    ClearForm();
}

// Instruções
void TForm1::Button3Click(TObject* /*Sender*/) {
    ShowMessage(
        "EQUAÇÕES DE 2º GRAU\n\n DEFINIÇÕES:\n\n\n As equações do 2º grau ou equações quadráticas "
        "são da forma\n\n  Ax² + bx +  c = 0, em que A, B e C são números reais e 'A' diferente "
        "de 0.\n\n  'A' é o coeficiente de x²\n  'B' é o coeficiente de 'X' e 'C' é o termo "
        "independente.\n\n Uma equação diz-se completa se  'B' e 'C' são diferentes de zero;\n Caso "
        "contrário, temos uma equação incompleta.\n\n  Quando uma equação do 2º grau tem a forma "
        "ax² + bx + c = 0,temos uma equação completa\n");
}
