/*
 * Names the application before creating its form and running the event loop; an Exception is shown
 * directly, and anything else is handed on as an exception_ptr.
 */
#include "Raizes.h"

#include <vcl/Vcl.h>

#include <ui/Unit1.h>

int RunRaizes() {
    try {
        Application->Initialize();
        Application->SetTitle("Raizes");
        Application->SetAppId("org.raizes.Raizes");
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
        return 1;
    } catch (...) {
        Application->HandleException(std::current_exception());
        return 1;
    }
    return 0;
}
