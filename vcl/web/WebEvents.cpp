/*
 * Keeps handlers under numbers and runs the one whose number the page hands back. Listen and Post
 * draw from one counter, so a number is never in both maps. RunEventsUntil and RunWaitingEvents
 * feed Run, which ignores a number already forgotten.
 */
#include "WebEvents.h"

#include <map>
#include <utility>

extern "C" {
int vcl_web_wait();
int vcl_web_take();
void vcl_web_post(int handler, int milliseconds);
}

namespace vcl::web {
namespace {

struct Handlers {
    std::map<int, Handler> listening;
    std::map<int, Handler> once;
    // Starts at 1, because 0 ends RunWaitingEvents and means no handler to a WebPeer.
    int next = 1;
};

Handlers& All() {
    static Handlers handlers;
    return handlers;
}

void Run(int number) {
    Handlers& handlers = All();
    if (const auto once = handlers.once.find(number); once != handlers.once.end()) {
        // Moved out and erased before the call, since the handler may itself wait for events or
        // post more.
        const Handler handler = std::move(once->second);
        handlers.once.erase(once);
        handler();
    } else if (const auto listening = handlers.listening.find(number); listening != handlers.listening.end()) {
        const Handler handler = listening->second;  // it may forget itself
        handler();
    }
}

}  // namespace

int Listen(Handler handler) {
    Handlers& handlers = All();
    handlers.listening.emplace(handlers.next, std::move(handler));
    return handlers.next++;
}

void Forget(int number) {
    All().listening.erase(number);
}

void Post(Handler handler, int milliseconds) {
    Handlers& handlers = All();
    handlers.once.emplace(handlers.next, std::move(handler));
    vcl_web_post(handlers.next++, milliseconds);
}

void RunEventsUntil(const std::function<bool()>& done) {
    while (!done()) Run(vcl_web_wait());
}

void RunWaitingEvents() {
    while (const int number = vcl_web_take()) Run(number);
}

}  // namespace vcl::web
