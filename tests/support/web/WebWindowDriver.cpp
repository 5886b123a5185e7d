// The window driver for the web backend: the program's page elements found
// by their component names in headless Chromium; clicks and keys are real
// input, which the test runner has Chromium deliver, and then the events
// they queued run, as a desktop toolkit runs them when a test clicks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "../WindowDriver.h"
#include "WebEvents.h"

extern "C" {
// A text crosses from the page in two steps: a call that measures it and returns its length, then
// this one, which copies it out. It is not told which text is meant, so each must be copied before
// the next is measured.
void vcl_test_result(char* buffer, int size);
bool vcl_test_find_form(const char* name);
int vcl_test_caption();
// Fills four numbers, in the order of Place's fields; a null name asks for the form itself.
void vcl_test_place(const char* name, int* place);
int vcl_test_colour();
bool vcl_test_has_icon();
void vcl_test_resize(int width, int height);
void vcl_test_close();
bool vcl_test_visible(const char* name);
int vcl_test_text(const char* name);
int vcl_test_font(const char* name, int* numbers);
int vcl_test_accessible_name(const char* name);
int vcl_test_caption_width(const char* name);
void vcl_test_middle(const char* name, int* point);
void vcl_test_colours(const char* name, int* rgb);
void vcl_test_activate(const char* name);
void vcl_test_focus(const char* name);
int vcl_test_focused();
int vcl_test_input(const char* action, const char* text, int x, int y);
// The part chooses: 0 is the title, negative when no box is open, 1 the text, 2 is 1 for an error
// box, and 3 presses OK.
int vcl_test_message(int part);
int vcl_test_clicks_waiting();
bool vcl_test_any_visible();
void vcl_test_count_shows(const char* name);
int vcl_test_shows_counted();
void vcl_test_hear();
int vcl_test_heard(int index);
}

namespace {

// A text the page measured, by its length in UTF-8 bytes.
std::string Result(int length) {
    // One byte more than the text, for the terminating null, which is cut off again: a length of 5
    // takes a buffer of 6.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    vcl_test_result(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The program's answers to what was just done: the events it has queued,
// and the clicks the page keeps until the program can take them.
void RunAnswers() {
    vcl::web::RunWaitingEvents();
    vcl::web::RunEventsUntil([] { return vcl_test_clicks_waiting() == 0; });
}

// Clicks and keys go through here, so the program has handled them by the time the driver's method
// returns.
void Input(const char* action, const std::string& text = "", int x = 0, int y = 0) {
    vcl_test_input(action, text.c_str(), x, y);
    RunAnswers();
}

}  // namespace

struct WindowDriver::Native {
    std::string form;
    // Every call looks the form up again: a test can drive two windows in turn.
    void Select() const {
        // Finding the form also makes it the one the page's later calls mean, as those take only a
        // control's name. Methods that work on the focus alone do without it.
        if (!vcl_test_find_form(form.c_str())) throw std::runtime_error("no window " + form);
    }
};

WindowDriver::WindowDriver(const std::string& formName) : native_(std::make_unique<Native>()) {
    native_->form = formName;
    native_->Select();
}

WindowDriver::~WindowDriver() = default;

std::string WindowDriver::Caption() const {
    native_->Select();
    return Result(vcl_test_caption());
}

Place WindowDriver::FormPlace() const {
    native_->Select();
    // The page writes all four numbers from left onwards, so Place's fields must keep their order.
    Place place{};
    vcl_test_place(nullptr, &place.left);
    return place;
}

Rgb WindowDriver::FormColour() const {
    native_->Select();
    const int rgb = vcl_test_colour();
    // The colour comes packed as 0xRRGGBB: 0x1E90FF gives 30, 144, 255.
    return {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
}

bool WindowDriver::HasIcon() const {
    return vcl_test_has_icon();
}

void WindowDriver::ResizeClient(int width, int height) const {
    native_->Select();
    vcl_test_resize(width, height);
}

void WindowDriver::Close() const {
    native_->Select();
    vcl_test_close();
}

Place WindowDriver::ControlPlace(const std::string& control) const {
    native_->Select();
    Place place{};
    vcl_test_place(control.c_str(), &place.left);
    return place;
}

bool WindowDriver::IsVisible(const std::string& control) const {
    native_->Select();
    return vcl_test_visible(control.c_str());
}

std::string WindowDriver::Text(const std::string& control) const {
    native_->Select();
    return Result(vcl_test_text(control.c_str()));
}

NativeFont WindowDriver::Font(const std::string& control) const {
    native_->Select();
    // The height, then bold and italic as zero or not; the font's name comes back as the text.
    int numbers[3] = {};
    const std::string name = Result(vcl_test_font(control.c_str(), numbers));
    return {name, numbers[0], numbers[1] != 0, numbers[2] != 0};
}

Pixels WindowDriver::Grab(const std::string&) const {
    throw std::runtime_error("a page cannot read its own pixels");
}

// What the page was told to draw the control in, which each engine draws.
Painted WindowDriver::Colours(const std::string& control) const {
    native_->Select();
    // The background first, then the text, each packed as in FormColour.
    int rgb[2] = {};
    vcl_test_colours(control.c_str(), rgb);
    const auto colour = [](int value) { return Rgb{(value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF}; };
    return {colour(rgb[0]), colour(rgb[1])};
}

std::string WindowDriver::AccessibleName(const std::string& control) const {
    native_->Select();
    return Result(vcl_test_accessible_name(control.c_str()));
}

bool WindowDriver::CarriesGivenNames() {
    return true;
}

int WindowDriver::CaptionWidth(const std::string& control) const {
    native_->Select();
    return vcl_test_caption_width(control.c_str());
}

void WindowDriver::Type(const std::string& box, const std::string& text) const {
    // Selects the form and focuses the box; the replacement then goes to whatever has the focus,
    // so this must come first.
    Focus(box);
    Input("replace", text);
}

void WindowDriver::TypeKeys(const std::string& text) const {
    // Names no control: a Focus or Click must have put the focus where the keys are meant to go.
    Input("type", text);
}

void WindowDriver::Click(const std::string& control) const {
    native_->Select();
    int point[2] = {};
    vcl_test_middle(control.c_str(), point);
    // The click is sent to a point, not to a control, so the middle is asked for afresh each time
    // in case the control has moved.
    Input("click", "", point[0], point[1]);
}

void WindowDriver::Activate(const std::string& button) const {
    native_->Select();
    vcl_test_activate(button.c_str());
    // The activation does not pass through Input, so its answers have to be run here.
    RunAnswers();
}

void WindowDriver::Focus(const std::string& control) const {
    native_->Select();
    vcl_test_focus(control.c_str());
}

std::string WindowDriver::Focused() const {
    return Result(vcl_test_focused());
}

void WindowDriver::Press(Key key) const {
    // Keys go by the names the page's input knows. Back-tab is the same Tab under another action,
    // and a Key without a case here would press nothing.
    switch (key) {
        case Key::Tab: Input("press", "Tab"); break;
        case Key::BackTab: Input("shift-press", "Tab"); break;
        case Key::Enter: Input("press", "Enter"); break;
        case Key::KeypadEnter: Input("press", "NumpadEnter"); break;
        case Key::Space: Input("press", "Space"); break;
        case Key::Escape: Input("press", "Escape"); break;
    }
}

std::vector<SeenMessage> AnswerMessages(const std::function<void()>& action,
                                        const std::function<void(const SeenMessage&)>& whileOpen) {
    // Looks for an open box every millisecond while the program waits, as a
    // timer of a desktop toolkit would, until the action is done.
    struct Answering {
        std::vector<SeenMessage> seen;
        std::function<void(const SeenMessage&)> whileOpen;
        bool done = false;
    };
    // Shared with the poll, because one already posted can still run after this function has
    // returned and must find its state alive.
    const auto answering = std::make_shared<Answering>();
    answering->whileOpen = whileOpen;
    // The function reaches itself only through a weak pointer: a shared one would make it own
    // itself and never be freed. Once this function returns, the pointer no longer locks and the
    // posting ends.
    const auto poll = std::make_shared<std::function<void()>>();
    *poll = [answering, weak = std::weak_ptr(poll)] {
        // A poll left over from a finished action must not answer a box that belongs to a later
        // one.
        if (answering->done) return;
        // A box with an empty title has length 0 and is still open; only a negative length means
        // there is none.
        if (vcl_test_message(0) >= 0) {
            // Braces evaluate from left to right, so the title is copied out before the text is
            // measured.
            SeenMessage message{Result(vcl_test_message(0)), Result(vcl_test_message(1)), vcl_test_message(2) == 1};
            answering->seen.push_back(message);
            if (answering->whileOpen) answering->whileOpen(message);
            vcl_test_message(3);  // OK
        }
        // Posted only after the box is dealt with, so events run by whileOpen cannot start a
        // second poll that answers the same box.
        if (const auto next = weak.lock()) vcl::web::Post(*next, 1);
    };
    // Posted before the action starts, as the action may not return until its box is closed.
    vcl::web::Post(*poll, 1);
    action();
    answering->done = true;
    return answering->seen;
}

DesktopTheme SetDesktopTheme(const DesktopTheme& theme) {
    // Nothing is changed; a caller that sets the result back as the earlier theme changes nothing
    // either.
    return theme;
}

bool CanSetDesktopTheme() {
    return false;
}

void StartCountingShows(const std::string& formName) {
    vcl_test_count_shows(formName.c_str());
}

int ShowsCounted() {
    return vcl_test_shows_counted();
}

bool StartHearingAnnouncements() {
    vcl_test_hear();
    return true;
}

std::vector<std::string> HeardAnnouncements() {
    std::vector<std::string> heard;
    // The number heard so far is the index of the next one, and a negative length ends the list;
    // an empty announcement has length 0 and is kept.
    for (int length; (length = vcl_test_heard(static_cast<int>(heard.size()))) >= 0;) heard.push_back(Result(length));
    return heard;
}

void RunSoon(std::function<void()> function) {
    vcl::web::Post(std::move(function));
}

bool AnyWindowVisible() {
    return vcl_test_any_visible();
}
