// Starts each program again and again, interleaved, on the current X
// display and measures the time from exec to its window being mapped with
// its client area (of the size its form description gives it) painted teal,
// then its RSS and PSS after a second idle.
// The window is the client area alone, or, under Wine, with the frame that
// Wine draws around it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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

bool IsPaintedMainWindow(Display* display, Window window, const FormLayout& layout) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width < layout.clientWidth || attributes.height < layout.clientHeight) {
        return false;
    }
    // Near the bottom left corner, below every control.
    XImage* image = XGetImage(display, window, 10, attributes.height - 10, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel == 0x008080;
}

bool MainWindowPainted(Display* display, const FormLayout& layout) {
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) found = IsPaintedMainWindow(display, children[i], layout);
    if (children != nullptr) XFree(children);
    return found;
}

// Kilobytes of a field of /proc/PID/smaps_rollup, such as "Rss:".
long Memory(pid_t pid, const std::string& field) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string name;
    long value = 0;
    while (rollup >> name) {
        if (name == field && rollup >> value) return value;
    }
    return -1;
}

struct Sample {
    double milliseconds;
    long rss, pss;
};

int XErrorsIgnored(Display*, XErrorEvent*) {
    return 0;
}  // windows come and go while we look

Sample Measure(Display* display, const FormLayout& layout, const char* program) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    while (!MainWindowPainted(display, layout)) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Sample sample{ms, Memory(pid, "Rss:"), Memory(pid, "Pss:")};
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Until the window is gone, it would be found again.
    while (MainWindowPainted(display, layout)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return sample;
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: measure RUNS LABEL=PROGRAM LABEL=PROGRAM...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "measure: no X display\n");
        return 1;
    }
    XSetErrorHandler(XErrorsIgnored);
    const FormLayout layout = ReadFormLayoutFile(RAIZES_FORM_DESCRIPTION);
    const int runs = std::stoi(argv[1]);
    std::vector<std::string> labels, programs;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        labels.push_back(argument.substr(0, argument.find('=')));
        programs.push_back(argument.substr(argument.find('=') + 1));
    }
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p)
            samples[p].push_back(Measure(display, layout, programs[p].c_str()));
    }
    std::printf("%-10s %10s %10s %10s %10s %10s\n", "program", "median ms", "min ms", "max ms", "RSS MB", "PSS MB");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> times;
        std::vector<long> rss, pss;
        for (const Sample& s : samples[p]) {
            times.push_back(s.milliseconds);
            rss.push_back(s.rss);
            pss.push_back(s.pss);
        }
        std::printf("%-10s %10.1f %10.1f %10.1f %10.1f %10.1f\n", labels[p].c_str(), Median(times),
                    *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                    Median(rss) / 1024.0, Median(pss) / 1024.0);
    }
    XCloseDisplay(display);
    return 0;
}
