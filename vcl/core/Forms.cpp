#include "vcl/Forms.h"

#include <algorithm>
#include <new>

#include "Backend.h"
#include "FormLoader.h"

namespace {

// The program's application lives as long as the process. A library may end
// the process with exit() in the middle of a run, as the toolkit does when
// its display goes away; the forms and the toolkit's windows are then left
// to the operating system, rather than destroyed after statics of the
// toolkit that they use.
union ProcessLifetime {
    TApplication application;
    ProcessLifetime() : application() {}
    ~ProcessLifetime() {}
} theApplication;

String Upper(String text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

TApplication* Application = &theApplication.application;

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, vcl::backend::PeerKind::Form) {
    Application->Initialize();
    SetVisible(false);
}

TForm::~TForm() {
    // The controls go first, while the native window they sit on still exists.
    DestroyComponents();
    auto* application = dynamic_cast<TApplication*>(Owner());
    if (application != nullptr && application->mainForm_ == this) application->mainForm_ = nullptr;
}

void TForm::ReadDescription(const String& FormClassName, const TFormBindings& Bindings) {
    const String resource = Upper(FormClassName);
    const std::optional<String> text = vcl::backend::LoadResource(resource);
    if (!text) throw Exception("The form description " + resource + " is missing.");
    vcl::LoadFormDescription(*this, resource, FormClassName, *text, Bindings);
}

TApplication::TApplication() : TComponent(nullptr) {
    SetControlHost(this);
}

TApplication::~TApplication() {
    // The forms go while this is still the application they tell of their end.
    Terminate();
    SetControlHost(nullptr);
}

void TApplication::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    vcl::backend::InitializeToolkit();
    FormatSettings.DecimalSeparator = vcl::backend::UserDecimalSeparator();
    vcl::backend::SetApplicationIcon("MAINICON");
}

void TApplication::SetTitle(const String& Value) {
    title_ = Value;
    vcl::backend::SetApplicationName(Value);
}

void TApplication::SetAppId(const String& Value) {
    vcl::backend::SetApplicationId(Value);
}

void TApplication::Run() {
    struct EndAfterwards {
        TApplication& application;
        ~EndAfterwards() { application.Terminate(); }
    } endAfterwards{*this};
    if (mainForm_ == nullptr) return;
    mainForm_->HandleNeeded();
    vcl::backend::RunUntilClosed(*mainForm_->Peer());
}

void TApplication::Terminate() {
    DestroyComponents();
    for (const auto& reset : references_) reset();
    references_.clear();
    vcl::backend::FinalizeToolkit();
    initialized_ = false;
}

// An error box always says something: an exception without a message of
// its own says that something went wrong.
void TApplication::ShowException(const Exception& E) {
    ShowMessageBox(E.Message().empty() ? String("Ocorreu um erro inesperado.") : E.Message(), true);
}

void TApplication::ShowMessageBox(const String& Text, bool IsError) {
    struct Open {
        int& count;
        explicit Open(int& c) : count(++c) {}
        ~Open() { --count; }
    } open(messagesOpen_);
    vcl::backend::ShowMessageBox(title_, Text,
                                 IsError ? vcl::backend::MessageKind::Error : vcl::backend::MessageKind::Information);
}

void TApplication::HandleException(std::exception_ptr Error) {
    try {
        std::rethrow_exception(Error);
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::bad_alloc&) {
        ShowException(Exception("Mem\xF3ria insuficiente."));
    } catch (const std::exception& e) {
        // The standard library's messages are ASCII; another's text could be
        // in any encoding, and is not shown as if it were Windows-1252.
        const String message = e.what();
        const bool ascii =
            std::all_of(message.begin(), message.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        ShowException(Exception(ascii ? message : String()));
    } catch (...) {
        ShowException(Exception(""));
    }
}
