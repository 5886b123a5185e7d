// A backend without a toolkit, for fuzzing the layer's core: peers keep
// their text and nothing else, and no window ever shows.
#include "Backend.h"

namespace vcl::backend {
namespace {

class StubPeer : public Peer {
public:
    void SetName(const String&) override {}
    void SetBounds(int, int, int, int) override {}
    void SetVisible(bool) override {}
    // Kept so that GetText gives back what was last set.
    void SetText(const String& text) override { text_ = text; }
    String GetText() const override { return text_; }
    void SetColor(TColor) override {}
    void SetBackdrop(TColor) override {}
    void SetFont(const TFont&) override {}
    void SetAccessibleName(const String&) override {}
    void Announce(const String&) override {}

private:
    String text_;
};

}  // namespace

// The kind, the parent and the callback are ignored: all peers are alike, and nothing here ever
// calls back into the core.
std::unique_ptr<Peer> CreatePeer(PeerKind, Peer*, const PeerState& state, std::function<void()>) {
    auto peer = std::make_unique<StubPeer>();
    ApplyState(*peer, state);
    return peer;
}
void SetTabOrder(const std::vector<Peer*>&) {}
void InitializeToolkit() {}
void FinalizeToolkit() {}
// A fixed separator keeps the result of a fuzz input independent of the machine's locale.
char UserDecimalSeparator() {
    return '.';
}
void SettleDecimalSeparator() {}
// No resource is ever found, so a form description can't come from here; the form fuzz target
// passes its text in directly.
std::optional<String> LoadResource(const String&) {
    return std::nullopt;
}
void SetApplicationIcon(const String&) {}
void SetApplicationId(const String&) {}
void SetApplicationName(const String&) {}
// Returns at once, as there are no events to wait for.
void RunUntilClosed(Peer&) {}
void ShowMessageBox(const String&, const String&, MessageKind) {}

}  // namespace vcl::backend
