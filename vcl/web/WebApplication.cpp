// The program in a web page: its one event loop, its message boxes, its
// resources and the browser's language.
#include <map>
#include <string>

#include "Backend.h"
#include "WebEvents.h"
#include "WebPeers.h"
#include "WebResources.h"
#include "WebText.h"

extern "C" {
void vcl_web_show_message(const char16_t* title, int titleLength, const char16_t* text, int textLength, bool error,
                          int closed);
void vcl_web_focused();
void vcl_web_refocus();
int vcl_web_decimal_separator(int handler);
int vcl_web_read_decimal_separator();
}

namespace vcl::web {

std::map<std::string, std::string_view>& Resources() {
    static std::map<std::string, std::string_view> resources;
    return resources;
}

ResourceRegistration::ResourceRegistration(const char* name, std::string_view bytes) {
    Resources().emplace(name, bytes);
}

}  // namespace vcl::web

namespace vcl::backend {

// The page is the toolkit: it is there before the program starts.
void InitializeToolkit() {}
void FinalizeToolkit() {}

namespace {

// Whether FormatSettings holds a point only until the page knows the
// browser's separator: the page's worker tells it soon after the start,
// and reading it in the page instead holds the page up.
bool& SeparatorForNow() {
    static bool forNow = false;
    return forNow;
}

}  // namespace

char UserDecimalSeparator() {
    // Once the worker has told the page, settling it costs nothing.
    static const int told = web::Listen(SettleDecimalSeparator);
    const int separator = vcl_web_decimal_separator(told);
    SeparatorForNow() = separator == 0;
    return separator != 0 ? static_cast<char>(separator) : '.';
}

void SettleDecimalSeparator() {
    if (!SeparatorForNow()) return;
    SeparatorForNow() = false;
    FormatSettings.DecimalSeparator = static_cast<char>(vcl_web_read_decimal_separator());
}

std::optional<String> LoadResource(const String& name) {
    const auto& resources = web::Resources();
    const auto found = resources.find(name);
    if (found == resources.end()) return std::nullopt;
    return String(found->second);
}

// The page names the program, and carries its icons, by its own files.
void SetApplicationIcon(const String&) {}
void SetApplicationId(const String&) {}
void SetApplicationName(const String&) {}

// Runs until the form is closed. The page itself never closes it: the browser
// ends the program with a discarded page, and keeps it whole in its
// back/forward cache or while the page is frozen.
void RunUntilClosed(Peer& form) {
    bool closed = false;
    auto& peer = static_cast<web::WebPeer&>(form);
    peer.SetOnClose([&closed] { closed = true; });
    form.SetVisible(true);
    web::RunEventsUntil([&closed] { return closed; });
    peer.SetOnClose(nullptr);
}

void ShowMessageBox(const String& title, const String& text, MessageKind kind) {
    bool closed = false;
    vcl_web_focused();
    const std::u16string unicodeTitle = ToUtf16(title), unicodeText = ToUtf16(text);
    const int handler = web::Listen([&closed] { closed = true; });
    vcl_web_show_message(unicodeTitle.data(), static_cast<int>(unicodeTitle.size()), unicodeText.data(),
                         static_cast<int>(unicodeText.size()), kind == MessageKind::Error, handler);
    web::RunEventsUntil([&closed] { return closed; });
    web::Forget(handler);
    // The control that had the focus has it again, ready to be typed over.
    vcl_web_refocus();
}

}  // namespace vcl::backend
