/* A weston module for the tests: on SIGUSR1 it asks every mapped window to
 * close, as a click on its close button would, and says how many it asked. */
#include <signal.h>
#include <stdio.h>

#include <libweston/libweston.h>
#include <libweston/version.h>
#include <weston.h>
/* The desktop shell's interface, inside libweston from weston 11 on. */
#if WESTON_VERSION_MAJOR >= 11
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif

static int close_windows(int signal_number, void* data) {
    struct weston_compositor* compositor = data;
    struct weston_view* view;
    int closed = 0;
    (void)signal_number;
    wl_list_for_each(view, &compositor->view_list, link) {
        if (weston_surface_is_desktop_surface(view->surface)) {
            weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
            closed++;
        }
    }
    fprintf(stderr, "weston_close_windows: closed %d\n", closed);
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    struct wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_signal(loop, SIGUSR1, close_windows, compositor) != NULL ? 0 : -1;
}
