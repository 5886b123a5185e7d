// Builds a form and its controls from the tree of its description.
#include <algorithm>
#include <initializer_list>
#include <set>
#include <string_view>

#include "FormLoader.h"

#include "FormReader.h"
#include "Kinds.h"
#include "vcl/Forms.h"

using vcl::FormObject;
using vcl::FormProperty;
using vcl::backend::PeerKind;

namespace {

// The description's setter of the property of that name, if it has one.
const vcl::KindProperty* FindProperty(std::span<const vcl::KindProperty> properties, std::string_view name) {
    const auto found =
        std::find_if(properties.begin(), properties.end(), [&](const vcl::KindProperty& p) { return name == p.name; });
    return found != properties.end() ? &*found : nullptr;
}

// Fills one form from one description tree. It checks names both ways: each control must have a
// member in the bindings, and each member must have been given a control by the end. The first
// mismatch raises an exception, so later steps can rely on the earlier checks.
class Loader {
public:
    Loader(const String& resource, const String& formClass, const TFormBindings& bindings, TForm& form)
        : formClass_(formClass),
          bindings_(bindings),
          form_(form),
          values_(resource, formClass, bindings),
          bound_(bindings.Fields().size(), false) {}

    void Load(const FormObject& root) {
        if (root.className != formClass_) {
            Fail(root.line, "the description is of " + root.className + ", not of " + formClass_);
        }
        form_.SetName(root.name);
        // The form's own name is taken too, so a control with the same name is refused as a
        // duplicate.
        names_.insert(root.name);
        bool visible = false;
        for (const FormProperty& property : root.properties) {
            // Shown only once every control is in place.
            if (property.name == "Visible") {
                // Only remembered here; without a Visible property the form stays hidden.
                visible = values_.Boolean(property);
            } else if (!Apply(form_, {vcl::KindOf(PeerKind::Form).properties, vcl::SharedProperties()}, property)) {
                Fail(property.line, formClass_ + " has no property " + property.name);
            }
        }
        for (const FormObject& child : root.children) LoadControl(child);
        for (std::size_t i = 0; i < bound_.size(); ++i) {
            // A slot still false is a member that no control in the description claimed, which
            // would leave its pointer unset.
            if (!bound_[i]) {
                Fail(root.line,
                     "member " + bindings_.Fields()[i].Name + " of " + formClass_ + " is not in the description");
            }
        }
        if (visible) form_.Show();
    }

private:
    [[noreturn]] void Fail(int line, const String& fault) const { values_.Fail(line, fault); }

    void LoadControl(const FormObject& object) {
        const vcl::ControlKind* kind = vcl::FindKind(object.className);
        if (kind == nullptr) Fail(object.line, "unknown class " + object.className);
        if (kind->make == nullptr) Fail(object.line, "a " + object.className + " cannot be placed on a form");
        // insert reports false in second when the name was already in the set, so one call both
        // checks and records it.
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
        TControl& control = kind->make(form_);
        control.SetName(object.name);
        // SetFont turns the parent font off, so SetParentFont must come after it. Both precede the
        // properties: a Font.Height in the description then changes only the height of the form's
        // font and detaches the control from later changes of it.
        control.SetFont(form_.Font());
        control.SetParentFont(true);
        for (const FormProperty& property : object.properties) {
            if (!Apply(control, {kind->properties, vcl::ControlProperties(), vcl::SharedProperties()}, property)) {
                Fail(property.line, object.className + " has no property " + property.name);
            }
        }
        // This makes the native control, so the properties above have only been stored until now.
        // The form's font must be final by this point, which it is because Load applies the form's
        // properties before any child.
        control.SetParent(&form_);
        // Bind answers false when the member cannot take a control of this class, such as a TEdit
        // member named by a TButton object.
        if (!field->Bind(control)) {
            Fail(object.line,
                 object.name + " is a " + field->ClassName + " in " + formClass_ + ", not a " + object.className);
        }
        // The distance from the start of the fields is the member's index: the third field marks
        // bound_[2].
        bound_[static_cast<std::size_t>(field - fields.begin())] = true;
    }

    // Sets the property through the first of the tables that has it; false if none has.
    bool Apply(TControl& target, std::initializer_list<std::span<const vcl::KindProperty>> tables,
               const FormProperty& property) const {
        // Tables are searched in the order given, so a kind's own property would win over a common
        // one of the same name.
        for (const auto& table : tables) {
            if (const vcl::KindProperty* setter = FindProperty(table, property.name)) {
                setter->set(target, values_, property);
                return true;
            }
        }
        return false;
    }

    // The references are not copies: the strings, bindings and form must outlive the loader, which
    // lasts for a single statement in LoadFormDescription.
    const String& formClass_;
    const TFormBindings& bindings_;
    TForm& form_;
    vcl::FormValues values_;
    // Runs parallel to bindings_.Fields(), one flag for each member.
    std::vector<bool> bound_;
    std::set<String> names_;
};

}  // namespace

void vcl::LoadFormDescription(TForm& form, const String& resource, const String& formClass, std::string_view text,
                              const TFormBindings& bindings) {
    // The whole text is parsed before Load touches the form, so a syntax error changes nothing on
    // it. An error raised by Load itself comes after earlier properties and controls have been
    // applied.
    Loader(resource, formClass, bindings, form).Load(ReadFormDescription(resource, text));
}
