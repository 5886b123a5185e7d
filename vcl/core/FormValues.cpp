/*
 * Turns the parsed values of a description into the types that property setters take. Most readers
 * go through Expect, which checks the value's kind, and then check its content; colours and
 * charsets also accept suitable numbers. A mismatch ends in Fail, which throws with the property's
 * line, so a reader that returns has a valid result.
 */
#include "FormValues.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace vcl {

void FormValues::Fail(int line, const String& fault) const {
    ThrowFormError(resource_, line, fault);
}

const FormValue& FormValues::Expect(const FormProperty& property, FormValue::Kind kind, const char* what) const {
    // Fail does not return, so the caller may read the member that belongs to this kind without
    // testing again.
    if (property.value.kind != kind) Fail(property.line, property.name + " needs " + what);
    return property.value;
}

std::int32_t FormValues::Integer(const FormProperty& property) const {
    return Expect(property, FormValue::Kind::Integer, "a whole number").integer;
}

// Pixels either way; more than any screen shows is a fault, not a font.
int FormValues::FontHeight(const FormProperty& property) const {
    constexpr std::int32_t kLargest = 1000;
    const std::int32_t height = Integer(property);
    // Both limits are allowed: -1000 and 1000 pass, 1001 fails.
    if (height < -kLargest || height > kLargest) {
        Fail(property.line, "Font.Height " + std::to_string(height) + " is outside -1000 to 1000");
    }
    return height;
}

const String& FormValues::Text(const FormProperty& property) const {
    return Expect(property, FormValue::Kind::String, "a string").text;
}

bool FormValues::Boolean(const FormProperty& property) const {
    // The view points into the property's own text, not a temporary, so it stays valid through the
    // checks below. The comparison is exact: "true" is refused.
    const std::string_view word = Expect(property, FormValue::Kind::Identifier, "True or False").text;
    if (word != "True" && word != "False") Fail(property.line, property.name + " needs True or False");
    return word == "True";
}

TColor FormValues::Color(const FormProperty& property) const {
    // A number from 0 up is the colour itself, so 255 is taken as it stands. A negative one falls
    // through to Expect, which reports that the property needs a colour.
    if (property.value.kind == FormValue::Kind::Integer && property.value.integer >= 0) {
        return static_cast<TColor>(property.value.integer);
    }
    const String& word = Expect(property, FormValue::Kind::Identifier, "a colour").text;
    const std::optional<TColor> color = ColorFromName(word);
    if (!color) Fail(property.line, "unknown colour " + word);
    return *color;
}

TFontCharset FormValues::Charset(const FormProperty& property) const {
    const FormValue& value = property.value;
    // The range is checked before the cast, which could otherwise change the number. 256 falls
    // through and is reported as needing a charset.
    if (value.kind == FormValue::Kind::Integer && value.integer >= 0 && value.integer <= 255) {
        return static_cast<TFontCharset>(value.integer);
    }
    const String& word = Expect(property, FormValue::Kind::Identifier, "a charset").text;
    if (word == "ANSI_CHARSET") return ANSI_CHARSET;
    if (word == "DEFAULT_CHARSET") return DEFAULT_CHARSET;
    Fail(property.line, "unknown charset " + word);
}

TFontStyles FormValues::Styles(const FormProperty& property) const {
    static constexpr std::pair<const char*, TFontStyle> kStyles[] = {
        {"fsBold", TFontStyle::fsBold},
        {"fsItalic", TFontStyle::fsItalic},
        {"fsUnderline", TFontStyle::fsUnderline},
        {"fsStrikeOut", TFontStyle::fsStrikeOut},
    };
    TFontStyles styles;
    // An empty set runs no iteration and gives no styles; one unknown name rejects the whole set.
    for (const String& item : Expect(property, FormValue::Kind::Set, "a set of styles").items) {
        const auto style =
            std::find_if(std::begin(kStyles), std::end(kStyles), [&](const auto& s) { return item == s.first; });
        if (style == std::end(kStyles)) Fail(property.line, "unknown font style " + item);
        styles.Include(style->second);
    }
    return styles;
}

TNotifyEvent FormValues::Handler(const FormProperty& property) const {
    const String& name = Expect(property, FormValue::Kind::Identifier, "a handler").text;
    // Only handlers listed in the form's bindings can be named, and the name must match exactly.
    for (const auto& handler : bindings_.Handlers()) {
        if (handler.Name == name) return handler.Event;
    }
    Fail(property.line, formClass_ + " has no handler " + name);
}

}  // namespace vcl
