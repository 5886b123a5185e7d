// The page's elements behind forms and controls.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "Backend.h"

namespace vcl::web {

class WebPeer : public backend::Peer {
public:
    WebPeer(backend::PeerKind kind, int parent, std::function<void()> clicked);
    ~WebPeer() override;
    WebPeer(const WebPeer&) = delete;
    WebPeer& operator=(const WebPeer&) = delete;

    void SetName(const String& name) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetText(const String& text) override;
    String GetText() const override;
    void SetColor(TColor color) override;
    void SetBackdrop(TColor color) override;
    void SetFont(const TFont& font) override;
    void SetAccessibleName(const String& name) override;
    void Announce(const String& text) override;

    int Node() const { return node_; }
    // For a form: what to do when it is closed.
    void SetOnClose(std::function<void()> closed) { closed_ = std::move(closed); }

    // Works out background and text together, since the text colour depends on the backdrop; the
    // setters call it, and so does a change of scheme.
    void ApplyColors() const;

private:
    int node_;
    // Stays 0 when there is nothing to hear, and the destructor then forgets nothing.
    int handler_ = 0;  // a button's click, a form's close
    std::function<void()> closed_;
    // Empty until SetColor, and the page is then given a null background.
    std::optional<TColor> color_;
    TColor textColor_ = clWindowText;
    TColor backdrop_ = clBtnFace;
};

}  // namespace vcl::web
