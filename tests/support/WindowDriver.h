// Drives the program's windows in process, as a user would, through the
// toolkit the layer runs on: finds controls by their component names,
// types, clicks, presses keys, reads, and answers message boxes. Texts are
// UTF-8 here, whatever the toolkit speaks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FormLayout.h"

struct NativeFont {
    std::string name;
    int height;  // of a character, in pixels
    bool bold, italic;
    bool operator==(const NativeFont&) const = default;
};

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const NativeFont& f) {
    return out << f.name << " " << f.height << (f.bold ? " bold" : "") << (f.italic ? " italic" : "");
}
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

// A control's pixels as its window shows them, row by row.
struct Pixels {
    int width = 0, height = 0;
    std::vector<Rgb> rgb;
    const Rgb& At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// The colours a control is painted with, read from its pixels inside its
// frame: the background, the commonest colour of the largest group of like
// colours (a face shaded from top to bottom is one group, however much text
// it holds), and the colour that stands out most from it.
struct Painted {
    Rgb background, text;
};
Painted PaintedIn(const Pixels& pixels);

// How far apart two colours read, from 1 to 21: the layer's own measure.
double Contrast(const Rgb& a, const Rgb& b);

// Within 40 of the colour in each channel: text is smoothed at its edges,
// so its most solid pixels only come near its colour.
::testing::AssertionResult IsNear(const Rgb& seen, const Rgb& expected);

enum class Key { Tab, BackTab, Enter, KeypadEnter, Space, Escape };

class WindowDriver {
public:
    // The shown top-level window of the form of that component name.
    explicit WindowDriver(const std::string& formName);
    ~WindowDriver();

    std::string Caption() const;
    // The frame's place on the screen, and the size of the client area.
    Place FormPlace() const;
    Rgb FormColour() const;
    bool HasIcon() const;
    void ResizeClient(int width, int height) const;
    void Close() const;

    Place ControlPlace(const std::string& control) const;
    bool IsVisible(const std::string& control) const;
    std::string Text(const std::string& control) const;
    NativeFont Font(const std::string& control) const;
    // The control's pixels as the window shows them now.
    Pixels Grab(const std::string& control) const;
    // Its colours: from its pixels inside a frame of 3 (PaintedIn); in a
    // page, which cannot read its pixels, the colours it is told to draw in.
    Painted Colours(const std::string& control) const;
    // What a screen reader hears the control called, through the platform's accessibility interface.
    std::string AccessibleName(const std::string& control) const;
    // Whether that interface carries names that a program gives its controls (Wine's does not).
    static bool CarriesGivenNames();

    // The width of the control's caption in the font it is drawn with.
    int CaptionWidth(const std::string& control) const;

    // Replaces the box's text with the one given.
    void Type(const std::string& box, const std::string& text) const;
    // Types keys into the control that has the focus, as they come.
    void TypeKeys(const std::string& text) const;
    // Clicks the control in its middle.
    void Click(const std::string& control) const;
    // Clicks the button as a screen reader's action does, leaving the focus where it is.
    void Activate(const std::string& button) const;
    void Focus(const std::string& control) const;
    std::string Focused() const;
    // A key to the control that has the focus.
    void Press(Key key) const;

    struct Native;

private:
    std::unique_ptr<Native> native_;
};

// The layout of the form description the test embeds under that resource name.
FormLayout EmbeddedLayout(const std::string& resource);

struct SeenMessage {
    std::string title, text;
    bool error;  // an error box rather than a plain message
};

// Runs the action, answering each message box it opens with OK as soon as
// it is seen, after whileOpen has looked at the windows.
std::vector<SeenMessage> AnswerMessages(const std::function<void()>& action,
                                        const std::function<void(const SeenMessage&)>& whileOpen = {});

// The desktop's colours behind the layer's system colours.
struct DesktopTheme {
    Rgb window, windowText, buttonFace, buttonText;
};

// The controls the focus is on in turn, count of them, from where it is,
// with Tab pressed after each.
std::vector<std::string> TabWalk(const WindowDriver& window, int count);

// Enter, then Escape, in each box in turn: the message boxes they opened.
std::vector<SeenMessage> EnterAndEscapeIn(const WindowDriver& window, const std::vector<std::string>& boxes);

// Gives the desktop a theme, as its settings would; returns the one before.
DesktopTheme SetDesktopTheme(const DesktopTheme& theme);
// Whether the test can (a page cannot set the browser's system colours).
bool CanSetDesktopTheme();

// Counts from now on each time a window of that component name is shown, as
// it happens, even one destroyed right after.
void StartCountingShows(const std::string& formName);
int ShowsCounted();

// Starts hearing what the program has screen readers announce; false where
// the toolkit makes no announcements, or the test cannot hear them.
bool StartHearingAnnouncements();
// What was announced since, in order.
std::vector<std::string> HeardAnnouncements();

// Calls the function from the event loop, soon.
void RunSoon(std::function<void()> function);

bool AnyWindowVisible();
