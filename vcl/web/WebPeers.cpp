// The page's elements behind forms and controls.
//
// What this backend does not do, and why:
// - A page cannot set the browser's system colours, so the theme and
//   palette rows skip (CanSetDesktopTheme is false); it reads them, and
//   follows a change of the colour scheme.
// - The form's window is the page: it has no frame to move or resize, and
//   its message boxes are modal dialogs of the page.
// - The decimal separator is the browser's language's, not the system's.
#include "WebPeers.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "WebEvents.h"
#include "WebText.h"

extern "C" {
int vcl_web_create(const char* className, int parent, int clicked);
void vcl_web_destroy(int node);
void vcl_web_set_name(int node, const char16_t* name, int length);
void vcl_web_set_bounds(int node, int left, int top, int width, int height);
void vcl_web_set_visible(int node, bool visible);
void vcl_web_set_text(int node, const char16_t* text, int length);
void vcl_web_set_colours(int node, const char* background, const char* text);
int vcl_web_system_rgb(const char* keyword);
int vcl_web_more_contrast();
void vcl_web_set_font(int node, const char* name, int pixels, bool bold, bool italic, bool underline, bool strikeOut);
void vcl_web_set_accessible_name(int node, const char16_t* name, int length);
void vcl_web_announce(const char16_t* text, int length);
void vcl_web_set_tab_order(const int* nodes, int count);
void vcl_web_on_scheme_change(int handler);
}

namespace vcl::web {
namespace {

// The class of a kind's element, by which the page's side knows the kind.
const char* ClassName(backend::PeerKind kind) {
    switch (kind) {
        case backend::PeerKind::Form: return "vcl-form";
        case backend::PeerKind::Edit: return "vcl-edit";
        case backend::PeerKind::Label: return "vcl-label";
        case backend::PeerKind::Button: return "vcl-button";
    }
    return "vcl-label";
}

// The page's keyword for a system colour, which follows the browser's and
// the system's colour scheme.
const char* SystemKeyword(TColor color, bool text) {
    switch (color) {
        case clBtnFace: return text ? "ButtonText" : "ButtonFace";
        case clWindow: return text ? "FieldText" : "Field";
        default: return text ? "CanvasText" : "Canvas";
    }
}

std::string Css(TRgb rgb) {
    return "rgb(" + std::to_string(rgb.Red) + ", " + std::to_string(rgb.Green) + ", " + std::to_string(rgb.Blue) + ")";
}

TRgb SystemRgb(const char* keyword) {
    const int rgb = vcl_web_system_rgb(keyword);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// The peers that exist, whose colours follow the scheme: a text colour
// worked out for a fixed background is worked out again when it changes.
std::set<const WebPeer*>& LivePeers() {
    static std::set<const WebPeer*> peers;
    static const bool listening = [] {
        vcl_web_on_scheme_change(Listen([] {
            for (const WebPeer* peer : peers) peer->ApplyColors();
        }));
        return true;
    }();
    (void)listening;
    return peers;
}

}  // namespace

WebPeer::WebPeer(backend::PeerKind kind, int parent, std::function<void()> clicked) {
    if (kind == backend::PeerKind::Form) {
        handler_ = Listen([this] {
            if (closed_) closed_();
        });
    } else if (clicked) {
        handler_ = Listen(std::move(clicked));
    }
    node_ = vcl_web_create(ClassName(kind), parent, handler_);
    LivePeers().insert(this);
}

WebPeer::~WebPeer() {
    LivePeers().erase(this);
    vcl_web_destroy(node_);
    if (handler_ != 0) Forget(handler_);
}

void WebPeer::SetName(const String& name) {
    WithUtf16(name, [&](const char16_t* text, int length) { vcl_web_set_name(node_, text, length); });
}

void WebPeer::SetBounds(int left, int top, int width, int height) {
    vcl_web_set_bounds(node_, left, top, width, height);
}

void WebPeer::SetVisible(bool visible) {
    vcl_web_set_visible(node_, visible);
}

void WebPeer::SetText(const String& text) {
    WithUtf16(text, [&](const char16_t* unicode, int length) { vcl_web_set_text(node_, unicode, length); });
}

String WebPeer::GetText() const {
    return TextOf(node_);
}

void WebPeer::SetColor(TColor color) {
    color_ = color;
    ApplyColors();
}

void WebPeer::SetBackdrop(TColor color) {
    backdrop_ = color;
    ApplyColors();
}

void WebPeer::SetFont(const TFont& font) {
    // A positive height is the whole cell; CSS's line box is near it at 1.2 times the size.
    const int pixels = font.Height < 0 ? -font.Height : std::max(1, font.Height * 5 / 6);
    vcl_web_set_font(node_, font.Name.c_str(), pixels, font.Style.Contains(TFontStyle::fsBold),
                     font.Style.Contains(TFontStyle::fsItalic), font.Style.Contains(TFontStyle::fsUnderline),
                     font.Style.Contains(TFontStyle::fsStrikeOut));
    textColor_ = font.Color;
    ApplyColors();
}

void WebPeer::SetAccessibleName(const String& name) {
    WithUtf16(name, [&](const char16_t* text, int length) { vcl_web_set_accessible_name(node_, text, length); });
}

void WebPeer::Announce(const String& text) {
    WithUtf16(text, [&](const char16_t* unicode, int length) { vcl_web_announce(unicode, length); });
}

// The text is drawn in the colour DrawnTextColor works out, not left to a
// system keyword: some themes pair a light face with light text (WebKit's
// dark buttons). A system text colour on a system face is the one the
// browser pairs with that face, by its keyword where it is kept, so that
// the browser draws it as its own (WebKit's is a translucent black).
void WebPeer::ApplyColors() const {
    std::string background;
    if (color_) background = IsSystemColor(*color_) ? SystemKeyword(*color_, false) : Css(ColorToRgb(*color_));
    const bool systemText = IsSystemColor(textColor_), systemFace = IsSystemColor(backdrop_);
    const char* const keyword = systemText ? SystemKeyword(systemFace ? backdrop_ : textColor_, true) : nullptr;
    const TRgb face = systemFace ? SystemRgb(SystemKeyword(backdrop_, false)) : ColorToRgb(backdrop_);
    const TRgb text = systemText ? SystemRgb(keyword) : ColorToRgb(textColor_);
    const TRgb drawn = DrawnTextColor(textColor_, text, backdrop_, face, systemText && vcl_web_more_contrast() != 0);
    const std::string colour = systemText && drawn == text ? std::string(keyword) : Css(drawn);
    vcl_web_set_colours(node_, background.empty() ? nullptr : background.c_str(), colour.c_str());
}

}  // namespace vcl::web

namespace vcl::backend {

std::unique_ptr<Peer> CreatePeer(PeerKind kind, Peer* parent, const PeerState& state, std::function<void()> clicked) {
    int parentNode = 0;
    if (kind != PeerKind::Form)
        parentNode = static_cast<web::WebPeer&>(*parent).Node();  // a form's, as the core sees to
    auto peer = std::make_unique<web::WebPeer>(kind, parentNode, std::move(clicked));
    ApplyState(*peer, state);
    return peer;
}

void SetTabOrder(const std::vector<Peer*>& order) {
    std::vector<int> nodes;
    for (Peer* peer : order) nodes.push_back(static_cast<web::WebPeer*>(peer)->Node());
    vcl_web_set_tab_order(nodes.data(), static_cast<int>(nodes.size()));
}

}  // namespace vcl::backend
