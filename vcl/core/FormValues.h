// Reads the values of a form description's properties, each as the type
// its property needs; a value of another type fails at its line.
#pragma once

#include <cstdint>

#include "FormReader.h"
#include "vcl/Forms.h"

namespace vcl {

class FormValues {
public:
    FormValues(const String& resource, const String& formClass, const TFormBindings& bindings)
        : resource_(resource), formClass_(formClass), bindings_(bindings) {}

    // Raises the Exception "<resource>, line <n>: <fault>".
    [[noreturn]] void Fail(int line, const String& fault) const;

    std::int32_t Integer(const FormProperty& property) const;
    int FontHeight(const FormProperty& property) const;
    const String& Text(const FormProperty& property) const;
    bool Boolean(const FormProperty& property) const;
    TColor Color(const FormProperty& property) const;
    TFontCharset Charset(const FormProperty& property) const;
    TFontStyles Styles(const FormProperty& property) const;
    // The form's handler that the value names.
    TNotifyEvent Handler(const FormProperty& property) const;

private:
    const FormValue& Expect(const FormProperty& property, FormValue::Kind kind, const char* what) const;

    const String& resource_;
    const String& formClass_;
    const TFormBindings& bindings_;
};

}  // namespace vcl
