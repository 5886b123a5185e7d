// The program's one window: three coefficient boxes, two result boxes and
// the commands "Calcula Raizes", "Limpa Tela" and "Instruções".
#pragma once

#include <vcl/Vcl.h>

#include <solver/solver.h>

class TForm1 : public TForm {
public:  // the controls its description creates
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label5 = nullptr;
    TButton* Button3 = nullptr;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);

    explicit TForm1(TComponent* Owner);
};

extern TForm1* Form1;

// The working numbers of the last calculation; the variable bears the name
// of its type, which stays reachable as `struct WorkingValues`.
extern struct WorkingValues WorkingValues;

// Empties the five boxes and zeroes the working numbers.
void ClearForm();
