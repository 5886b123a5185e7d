// Builds a form and its controls from the tree of its description.
#include <algorithm>
#include <set>
#include <string_view>

#include "FormLoader.h"

#include "FormReader.h"
#include "vcl/Forms.h"

using vcl::FormObject;
using vcl::FormProperty;
using vcl::FormValue;

namespace {

// Wraps the creation of one class in a plain function, whose address can stand in the table below.
template <class Control>
TControl& Make(TComponent& owner) {
    return owner.MakeComponent<Control>();
}

// Ties a class name in the description to the way such a control is made.
struct ControlClass {
    const char* name;
    TControl& (*make)(TComponent& owner);
    const char* textProperty;  // the property that holds the control's text
};

// The classes a description may place on a form; any other name ends in the "unknown class" fault.
constexpr ControlClass kControlClasses[] = {
    {"TEdit", Make<TEdit>, "Text"},
    {"TLabel", Make<TLabel>, "Caption"},
    {"TButton", Make<TButton>, "Caption"},
};

const ControlClass* FindControlClass(const String& name) {
    for (const ControlClass& control : kControlClasses) {
        if (name == control.name) return &control;
    }
    return nullptr;
}

// Serves one load: it keeps references to its arguments, which must outlive it, and records which
// names and members it has met. Each fault leaves through Fail as an exception, and what was
// already set on the form is not undone.
class Loader {
public:
    Loader(const String& resource, const String& formClass, const TFormBindings& bindings, TForm& form)
        : resource_(resource),
          formClass_(formClass),
          bindings_(bindings),
          form_(form),
          bound_(bindings.Fields().size(), false) {}

    // Form properties go first because each control starts with a copy of the form's font. Then
    // come the controls, the check for members left over, and last the showing of the form.
    void Load(const FormObject& root) {
        if (root.className != formClass_) {
            Fail(root.line, "the description is of " + root.className + ", not of " + formClass_);
        }
        form_.SetName(root.name);
        // The form's own name counts as taken, so no control can repeat it.
        names_.insert(root.name);
        // A description without a Visible property leaves the form unshown.
        bool visible = false;
        for (const FormProperty& property : root.properties) {
            // Shown only once every control is in place.
            if (property.name == "Visible") {
                visible = Boolean(property);
            } else if (!ApplyFormProperty(property)) {
                Fail(property.line, formClass_ + " has no property " + property.name);
            }
        }
        for (const FormObject& child : root.children) LoadControl(child);
        // LoadControl makes sure that each described control has a member; this makes sure of the
        // reverse, so that after a successful load no bound member is left without its control.
        for (std::size_t i = 0; i < bound_.size(); ++i) {
            if (!bound_[i]) {
                Fail(root.line,
                     "member " + bindings_.Fields()[i].Name + " of " + formClass_ + " is not in the description");
            }
        }
        if (visible) form_.Show();
    }

private:
    // Being noreturn, it lets callers go on without a branch, as LoadControl does with
    // controlClass, and lets Charset and Handler end without a return.
    [[noreturn]] void Fail(int line, const String& fault) const { vcl::ThrowFormError(resource_, line, fault); }

    // Checks class, name, member and children before anything is made. The control then gets its
    // properties without a parent, and SetParent builds the native side from the finished state.
    void LoadControl(const FormObject& object) {
        const ControlClass* controlClass = FindControlClass(object.className);
        if (controlClass == nullptr) Fail(object.line, "unknown class " + object.className);
        // The insertion both records the name and reports, by a false second, that it was there
        // already.
        if (!names_.insert(object.name).second) {
            Fail(object.line, "the name " + object.name + " is used twice");
        }
        const auto& fields = bindings_.Fields();
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.Name == object.name; });
        if (field == fields.end()) Fail(object.line, formClass_ + " has no member " + object.name);
        if (!object.children.empty()) {
            Fail(object.children.front().line, object.className + " cannot hold other controls");
        }

        // The whole state first, as if on the form already (the font starts
        // as the form's), then the parent: the native control is made once.
        TControl& control = controlClass->make(form_);
        control.SetName(object.name);
        // Without a parent the control cannot fetch the font itself, so it is copied; a lone
        // Font.Height then changes the height and keeps the form's font name. SetFont switches
        // ParentFont off, hence the next line, which must come second.
        control.SetFont(form_.Font());
        control.SetParentFont(true);
        // Properties apply in the order written, which matters for fonts: each Font line switches
        // ParentFont off, and a ParentFont = True after it makes SetParent put the form's font
        // back.
        for (const FormProperty& property : object.properties) {
            if (!ApplyControlProperty(control, controlClass->textProperty, property)) {
                Fail(property.line, object.className + " has no property " + property.name);
            }
        }
        control.SetParent(&form_);
        // Fails when the member is of another class, as with a TLabel described under the name of
        // a TEdit member.
        if (!field->Bind(control)) {
            Fail(object.line,
                 object.name + " is a " + field->ClassName + " in " + formClass_ + ", not a " + object.className);
        }
        // The iterator's distance from the start is the member's index, which bound_ shares with
        // Fields().
        bound_[static_cast<std::size_t>(field - fields.begin())] = true;
    }

    // Tries the form's own names, then the shared ones, then the font's. False means only that the
    // name is unknown, and Load reports it; a known name with a bad value throws from the value's
    // reader.
    bool ApplyFormProperty(const FormProperty& property) {
        const std::string_view name = property.name;
        if (name == "ClientWidth")
            form_.SetClientWidth(Integer(property));
        else if (name == "ClientHeight")
            form_.SetClientHeight(Integer(property));
        else if (name == "OldCreateOrder")
            form_.SetOldCreateOrder(Boolean(property));
        else if (name == "PixelsPerInch")
            form_.SetPixelsPerInch(Integer(property));
        else if (name == "TextHeight")
            form_.SetTextHeight(Integer(property));
        else
            return ApplySharedProperty(form_, "Caption", property);
        return true;
    }

    // Works like ApplyFormProperty, with the text's name taken from the class table: Caption is
    // therefore unknown on a TEdit, and Text on a TLabel.
    bool ApplyControlProperty(TControl& control, const char* textProperty, const FormProperty& property) {
        const std::string_view name = property.name;
        if (name == "Width")
            control.SetWidth(Integer(property));
        else if (name == "Height")
            control.SetHeight(Integer(property));
        else if (name == "Visible")
            control.SetVisible(Boolean(property));
        else if (name == "ParentFont")
            control.SetParentFont(Boolean(property));
        else if (name == "TabOrder")
            control.SetTabOrder(Integer(property));
        else if (name == "OnClick")
            control.OnClick = Handler(property);
        else
            return ApplySharedProperty(control, textProperty, property);
        return true;
    }

    // What forms and controls share: the text, the place, the colour and the font.
    bool ApplySharedProperty(TControl& target, const char* textProperty, const FormProperty& property) {
        const std::string_view name = property.name;
        if (name == textProperty)
            target.SetText(Text(property));
        else if (name == "Left")
            target.SetLeft(Integer(property));
        else if (name == "Top")
            target.SetTop(Integer(property));
        else if (name == "Color")
            target.SetColor(Color(property));
        else
            return ApplyFontProperty(target, property);
        return true;
    }

    // Changes one part of a copy of the current font and sets the whole again, so successive Font
    // lines add up. An unknown name returns before SetFont and leaves the font and ParentFont as
    // they were.
    bool ApplyFontProperty(TControl& control, const FormProperty& property) {
        TFont font = control.Font();
        const std::string_view name = property.name;
        if (name == "Font.Name")
            font.Name = Text(property);
        else if (name == "Font.Height")
            font.Height = FontHeight(property);
        else if (name == "Font.Color")
            font.Color = Color(property);
        else if (name == "Font.Charset")
            font.Charset = Charset(property);
        else if (name == "Font.Style")
            font.Style = Styles(property);
        else
            return false;
        control.SetFont(font);
        return true;
    }

    // Returns a reference into the description's tree, so it holds only as long as that tree does;
    // the readers below build on it.
    const FormValue& Expect(const FormProperty& property, FormValue::Kind kind, const char* what) const {
        if (property.value.kind != kind) Fail(property.line, property.name + " needs " + what);
        return property.value;
    }

    std::int32_t Integer(const FormProperty& property) const {
        return Expect(property, FormValue::Kind::Integer, "a whole number").integer;
    }

    // Pixels either way; more than any screen shows is a fault, not a font.
    int FontHeight(const FormProperty& property) const {
        constexpr std::int32_t kLargest = 1000;
        const std::int32_t height = Integer(property);
        if (height < -kLargest || height > kLargest) {
            Fail(property.line, "Font.Height " + std::to_string(height) + " is outside -1000 to 1000");
        }
        return height;
    }

    const String& Text(const FormProperty& property) const {
        return Expect(property, FormValue::Kind::String, "a string").text;
    }

    bool Boolean(const FormProperty& property) const {
        // The comparison is exact, so "true" in lower case is a fault.
        const std::string_view word = Expect(property, FormValue::Kind::Identifier, "True or False").text;
        if (word != "True" && word != "False") Fail(property.line, property.name + " needs True or False");
        return word == "True";
    }

    TColor Color(const FormProperty& property) const {
        // A colour is a number or a name. A negative number skips this branch and fails in Expect,
        // since it is no identifier.
        if (property.value.kind == FormValue::Kind::Integer && property.value.integer >= 0) {
            return static_cast<TColor>(property.value.integer);
        }
        const String& word = Expect(property, FormValue::Kind::Identifier, "a colour").text;
        const std::optional<TColor> color = ColorFromName(word);
        if (!color) Fail(property.line, "unknown colour " + word);
        return *color;
    }

    TFontCharset Charset(const FormProperty& property) const {
        const FormValue& value = property.value;
        // A number outside 0 to 255, such as 300, is not cut to fit but fails below with "needs a
        // charset".
        if (value.kind == FormValue::Kind::Integer && value.integer >= 0 && value.integer <= 255) {
            return static_cast<TFontCharset>(value.integer);
        }
        const String& word = Expect(property, FormValue::Kind::Identifier, "a charset").text;
        if (word == "ANSI_CHARSET") return ANSI_CHARSET;
        if (word == "DEFAULT_CHARSET") return DEFAULT_CHARSET;
        Fail(property.line, "unknown charset " + word);
    }

    // Starts from no style, so an empty set clears the styles and [fsBold, fsItalic] gives exactly
    // those two.
    TFontStyles Styles(const FormProperty& property) const {
        static constexpr std::pair<const char*, TFontStyle> kStyles[] = {
            {"fsBold", TFontStyle::fsBold},
            {"fsItalic", TFontStyle::fsItalic},
            {"fsUnderline", TFontStyle::fsUnderline},
            {"fsStrikeOut", TFontStyle::fsStrikeOut},
        };
        TFontStyles styles;
        for (const String& item : Expect(property, FormValue::Kind::Set, "a set of styles").items) {
            const auto style =
                std::find_if(std::begin(kStyles), std::end(kStyles), [&](const auto& s) { return item == s.first; });
            if (style == std::end(kStyles)) Fail(property.line, "unknown font style " + item);
            styles.Include(style->second);
        }
        return styles;
    }

    // Finds the event bound under the name the description gives; the spelling must match the one
    // passed to the bindings, case included.
    TNotifyEvent Handler(const FormProperty& property) const {
        const String& name = Expect(property, FormValue::Kind::Identifier, "a handler").text;
        for (const auto& handler : bindings_.Handlers()) {
            if (handler.Name == name) return handler.Event;
        }
        Fail(property.line, formClass_ + " has no handler " + name);
    }

    const String& resource_;
    const String& formClass_;
    const TFormBindings& bindings_;
    TForm& form_;
    // One flag for each entry of bindings_.Fields(), in the same order.
    std::vector<bool> bound_;
    std::set<String> names_;
};

}  // namespace

void vcl::LoadFormDescription(TForm& form, const String& resource, const String& formClass, std::string_view text,
                              const TFormBindings& bindings) {
    // The text is read to its end before Load starts, so a fault found in reading leaves the form
    // untouched. The tree is a temporary that lives until Load returns, which covers the
    // references taken into it.
    Loader(resource, formClass, bindings, form).Load(ReadFormDescription(resource, text));
}
