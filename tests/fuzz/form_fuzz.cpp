// Fuzzes form descriptions through the reader and the loader, with the
// controls the main window binds: any text either builds a form or raises
// the layer's Exception, and never crashes, hangs or leaks.
#include <cstdint>
#include <string_view>

#include "FormLoader.h"
#include "FormReader.h"
#include "vcl/Vcl.h"

namespace {

struct Handlers {
    void Click(TObject*) {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    String formClass;
    try {
        formClass = vcl::ReadFormDescription("FUZZ", text).className;
    } catch (const Exception&) {
        return 0;
    }
    TEdit* edits[5] = {};
    TLabel* labels[5] = {};
    TButton* buttons[3] = {};
    Handlers handlers;
    TFormBindings bindings;
    for (int i = 0; i < 5; ++i) {
        bindings.Field("Edit" + std::to_string(i + 1), edits[i]).Field("Label" + std::to_string(i + 1), labels[i]);
    }
    for (int i = 0; i < 3; ++i) {
        const String number = std::to_string(i + 1);
        bindings.Field("Button" + number, buttons[i]).Handler("Button" + number + "Click", &handlers, &Handlers::Click);
    }
    TForm form(nullptr);
    try {
        vcl::LoadFormDescription(form, "FUZZ", formClass, text, bindings);
    } catch (const Exception&) {
    }
    return 0;
}
