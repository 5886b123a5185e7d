/*
 * Turns a form description into the client size and a list of named places. The file variant loads
 * the whole text and hands it to the text variant, whose result is then searched by control name.
 */
#include "FormLayout.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "FormReader.h"

namespace {

// A property that is absent, or present with another kind of value, counts as 0 rather than as an
// error.
int Integer(const vcl::FormObject& object, std::string_view property) {
    for (const auto& [name, value, line] : object.properties) {
        if (name == property && value.kind == vcl::FormValue::Kind::Integer) return value.integer;
    }
    return 0;
}

}  // namespace

Place FormLayout::Of(std::string_view control) const {
    for (const auto& [name, place] : controls) {
        if (name == control) return place;
    }
    throw std::out_of_range("the form description has no control " + std::string(control));
}

FormLayout ReadFormLayout(std::string_view description) {
    const vcl::FormObject form = vcl::ReadFormDescription("LAYOUT", description);
    FormLayout layout{Integer(form, "ClientWidth"), Integer(form, "ClientHeight"), {}};
    // Only the form's direct children are listed; controls nested inside them are not.
    for (const vcl::FormObject& control : form.children) {
        layout.controls.emplace_back(control.name, Place{Integer(control, "Left"), Integer(control, "Top"),
                                                         Integer(control, "Width"), Integer(control, "Height")});
    }
    return layout;
}

FormLayout ReadFormLayoutFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the form description " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return ReadFormLayout(text.str());
}
