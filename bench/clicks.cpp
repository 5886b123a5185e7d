// After start: clicks "Calcula Raizes" again and again on the current X
// display, as a user would, and measures the time from the click to the
// root in the x' box repainted; then RSS after 10 and after 1,000
// calculations. Usage: clicks PROGRAM [CLICKS]   (default 100)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "FormLayout.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
    int x, y;
};

Point Middle(const Place& control) {
    return {control.left + control.width / 2, control.top + control.height / 2};
}

// Where a box paints its text: inside its frame and margins.
Place Inside(const Place& box) {
    // A box 100 wide and 21 high keeps 92 by 15: 2 pixels go on the left, 6 on the right, 3 above
    // and 3 below, so a change in the frame alone is not taken for a repainted root.
    return {box.left + 2, box.top + 3, box.width - 8, box.height - 6};
}

// The window's layout, from its form description.
FormLayout ReadLayout() {
    return ReadFormLayoutFile(RAIZES_FORM_DESCRIPTION);
}

// Looks only at direct children of the root window, for one that is viewable and exactly the
// form's client size; 0 means none is there yet, and the caller polls again.
Window FindMainWindow(Display* display, const FormLayout& layout) {
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.width == layout.clientWidth && attributes.height == layout.clientHeight) {
                found = children[i];
            }
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

// The point is relative to the window, but XTEST moves the pointer in root coordinates, so it is
// translated first; -1 means the screen the pointer is on. The flush sends the events without
// waiting for their effect.
void Click(Display* display, Window window, Point at) {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), at.x, at.y, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// Control goes down before the key and up after it, so the program sees a chord. Shift is never
// pressed, so the symbol must be on its key's unshifted level.
void Key(Display* display, KeySym symbol, bool control = false) {
    const KeyCode controlKey = XKeysymToKeycode(display, XK_Control_L);
    if (control) XTestFakeKeyEvent(display, controlKey, True, CurrentTime);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), True, CurrentTime);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), False, CurrentTime);
    if (control) XTestFakeKeyEvent(display, controlKey, False, CurrentTime);
    XFlush(display);
}

// Replaces a box's text with a whole number.
void Type(Display* display, Window window, Point box, int number) {
    Click(display, window, box);
    Key(display, XK_a, true);
    // Ctrl+A has selected the old text, so the first key replaces it. Digit keysyms are
    // consecutive: -49 becomes minus, XK_0 + 4, XK_0 + 9.
    for (const char c : std::to_string(number)) Key(display, c == '-' ? XK_minus : XK_0 + (c - '0'));
    // XSync waits only for the X server to process the keys; the pause gives the program time to
    // take them in.
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// Row by row, so two readings of one area are equal only if each pixel is; empty when the image
// can't be read.
std::vector<unsigned long> Pixels(Display* display, Window window, const Place& area) {
    XImage* image = XGetImage(display, window, area.left, area.top, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    if (image == nullptr) return pixels;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) pixels.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return pixels;
}

long RssKilobytes(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string name;
    long value = 0;
    // Goes word by word, so numbers and units pass as names that don't match; -1 when the file or
    // the field is missing.
    while (rollup >> name) {
        if (name == "Rss:" && rollup >> value) return value;
    }
    return -1;
}

// Xlib's default handler ends the process on a protocol error, which a window destroyed between
// being listed and being queried would cause.
int XErrorsIgnored(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: clicks PROGRAM [CLICKS]\n");
        return 2;
    }
    const int clicks = argc > 2 ? std::stoi(argv[2]) : 100;
    const FormLayout layout = ReadLayout();
    const Point edit1 = Middle(layout.Of("Edit1")), edit2 = Middle(layout.Of("Edit2")),
                edit3 = Middle(layout.Of("Edit3")), button1 = Middle(layout.Of("Button1"));
    const Place root = Inside(layout.Of("Edit4"));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "clicks: no X display\n");
        return 1;
    }
    XSetErrorHandler(XErrorsIgnored);
    const pid_t pid = fork();
    if (pid == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    Window window = 0;
    while ((window = FindMainWindow(display, layout)) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // 1·x² + 0·x - k² = 0, with k from 2 to 9 in turn: each root is drawn anew.
    Type(display, window, edit1, 1);
    Type(display, window, edit2, 0);
    std::vector<double> times;
    long rssAfter10 = 0;
    // The memory figure needs at least 1,000 calculations, but only the first "clicks" of them are
    // timed.
    const int calculations = std::max(clicks, 1000);
    for (int i = 0; i < calculations; ++i) {
        // Neighbouring rounds differ in k: i = 0 gives C = -4 and x' = 2, i = 1 gives C = -9 and
        // x' = 3, and i = 8 is back at 2. The same root twice would leave the pixels unchanged,
        // and the wait below would not end.
        const int k = 2 + i % 8;
        Type(display, window, edit3, -k * k);
        const std::vector<unsigned long> before = Pixels(display, window, root);
        const Clock::time_point start = Clock::now();
        Click(display, window, button1);
        while (Pixels(display, window, root) == before) std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (i < clicks) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (i + 1 == 10) rssAfter10 = RssKilobytes(pid);
    }
    const long rssAfter1000 = RssKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);

    std::sort(times.begin(), times.end());
    // For an even count this takes the upper of the two middle times: index 50 of 100.
    std::printf("click to repainted root, %zu clicks: median %.2f ms, max %.2f ms\n", times.size(),
                times[times.size() / 2], times.back());
    std::printf("RSS after 10 calculations %.1f MB, after %d %.1f MB\n", rssAfter10 / 1024.0, calculations,
                rssAfter1000 / 1024.0);
    return 0;
}
