// Forms, built from their descriptions, and the application that runs them.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Controls.h"
#include "StdCtrls.h"

// What a form class lets its description bind: each control it creates to
// the member of that name, each event to a handler of that name.
class TFormBindings {
public:
    struct FieldBinding {
        String Name;
        const char* ClassName;
        std::function<bool(TComponent&)> Bind;  // false: the control is of another class
    };
    struct HandlerBinding {
        String Name;
        TNotifyEvent Event;
    };

    template <class Control>
    TFormBindings& Field(const String& Name, Control*& Member) {
        fields_.push_back({Name, Control::ClassName(), [&Member](TComponent& component) {
                               Member = dynamic_cast<Control*>(&component);
                               return Member != nullptr;
                           }});
        return *this;
    }
    template <class Form>
    TFormBindings& Handler(const String& Name, Form* AForm, void (Form::*Method)(TObject*)) {
        handlers_.push_back({Name, [AForm, Method](TObject* Sender) { (AForm->*Method)(Sender); }});
        return *this;
    }

    const std::vector<FieldBinding>& Fields() const { return fields_; }
    const std::vector<HandlerBinding>& Handlers() const { return handlers_; }

private:
    std::vector<FieldBinding> fields_;
    std::vector<HandlerBinding> handlers_;
};

// A top-level window. Its Left and Top are its place on the screen; its
// Width and Height, also ClientWidth and ClientHeight, those of its client
// area, inside a frame that the desktop draws.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void SetClientWidth(int Value) { SetWidth(Value); }
    void SetClientHeight(int Value) { SetHeight(Value); }

    // The design-time metrics of the description; sizes here are pixels at 96
    // per inch, which the toolkit scales on denser screens.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int Value) { pixelsPerInch_ = Value; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int Value) { textHeight_ = Value; }
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool Value) { oldCreateOrder_ = Value; }

    void Show() {
        SetVisible(true);
        HandleNeeded();
    }

protected:
    // Creates the controls from the description resource named after the
    // form class in capitals, and binds them; a fault raises an Exception
    // naming the resource and line. Called from the form class's constructor,
    // once its members exist.
    void ReadDescription(const String& FormClassName, const TFormBindings& Bindings);

private:
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool oldCreateOrder_ = false;
};

// The program's application: it owns the forms, and is the host of their
// controls.
class TApplication : public TComponent, public TControlHost {
public:
    TApplication();
    ~TApplication() override;

    // Starts the toolkit, reads the user's number format, sets the icon;
    // once, until the application terminates.
    void Initialize();

    // Makes a form owned by the application; the first becomes the main
    // form. Reference points at it until the application destroys it.
    template <class Form>
    void CreateForm(Form*& Reference) {
        Initialize();
        Form& form = MakeComponent<Form>();
        Reference = &form;
        if (mainForm_ == nullptr) mainForm_ = &form;
        references_.push_back([&Reference] { Reference = nullptr; });
    }

    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and processes events until the user closes it;
    // then terminates.
    void Run();

    // Destroys the forms and ends the toolkit; a later form starts it anew.
    void Terminate();

    void ShowException(const Exception& E);
    // A modal box with the application's title, as ShowMessage and
    // ShowException show; returns once it is closed.
    void ShowMessageBox(const String& Text, bool IsError);
    // While a box is open, a click that still reaches a control, as other
    // programs can post one, starts nothing: commands never overlap.
    bool ShowingMessage() const { return messagesOpen_ > 0; }
    // Shows the exception in flight: its message, if it has one a user can
    // read, else a sentence that says something went wrong.
    void HandleException(std::exception_ptr Error) override;
    bool AcceptsClicks() const override { return !ShowingMessage(); }

    const String& Title() const { return title_; }
    // The program's name: message boxes' caption, and how the desktop names it.
    void SetTitle(const String& Value);

    // How the desktop links the program's windows to its menu entry and
    // icon: the name of that entry, such as "org.example.Program".
    void SetAppId(const String& Value);

private:
    friend class TForm;
    TForm* mainForm_ = nullptr;
    std::vector<std::function<void()>> references_;  // each resets one CreateForm reference
    String title_;
    bool initialized_ = false;
    int messagesOpen_ = 0;
};

extern TApplication* Application;
