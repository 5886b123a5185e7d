// What a window manager asks of a program's X window:
//   x_window close WINDOW     to close, as its close button does;
//   x_window settled WINDOW   whether it answers (_NET_WM_PING), which the
//                             program does only once it has handled every
//                             event it was sent before, such as keys typed
//                             and clicks. Ends with 1 if no answer comes
//                             within 10 seconds.
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

XEvent Protocol(Display* display, Window window, const char* protocol, long data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = data;
    event.xclient.data.l[2] = static_cast<long>(window);
    return event;
}

// The program sends the ping back to the root window, with the same data,
// for the window manager: to those watching the root's structure (Qt 6.4)
// or its children's.
bool Answers(Display* display, Window window) {
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask | SubstructureNotifyMask);
    const auto now = std::chrono::steady_clock::now();
    const long mark = static_cast<long>(now.time_since_epoch().count() & 0x7fffffff);
    XEvent ping = Protocol(display, window, "_NET_WM_PING", mark);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
    const auto end = now + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == ping.xclient.message_type &&
                event.xclient.data.l[0] == ping.xclient.data.l[0] && event.xclient.data.l[1] == mark) {
                return true;
            }
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "settled") != 0)) {
        std::fprintf(stderr, "usage: x_window close|settled WINDOW-ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_window: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 0;
    if (std::strcmp(argv[1], "close") == 0) {
        XEvent close = Protocol(display, window, "WM_DELETE_WINDOW", CurrentTime);
        XSendEvent(display, window, False, NoEventMask, &close);
    } else if (!Answers(display, window)) {
        std::fprintf(stderr, "x_window: window %s did not answer in 10 seconds\n", argv[2]);
        status = 1;
    }
    XCloseDisplay(display);
    return status;
}
