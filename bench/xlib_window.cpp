// The floor: a bare X window of the main window's size (from its form
// description), colour and caption.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

#include "FormLayout.h"

int main() {
    const FormLayout layout = ReadFormLayoutFile(RAIZES_FORM_DESCRIPTION);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    const int screen = DefaultScreen(display);
    // The server itself fills the window with the background pixel when it is mapped or exposed,
    // so the loop below needs no drawing code.
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(layout.clientWidth),
                            static_cast<unsigned>(layout.clientHeight), 0, BlackPixel(display, screen), 0x008080);
    const char* caption = "Calcula Raizes da Equaçao do 2º Grau";
    // Format 8 counts bytes, which is what strlen gives for the UTF-8 caption, not characters.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(caption), static_cast<int>(std::strlen(caption)));
    // Asks for a message on close; without it a window manager would usually cut the connection,
    // and XNextEvent would end the process before the loop could.
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) break;
    }
    XCloseDisplay(display);
    return 0;
}
