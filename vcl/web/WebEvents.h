// The web backend's one event loop. The page queues what the program hears
// (a click, a box closed, a time that came) by the number of its handler;
// the program runs the handlers when it waits, one at a time, so none runs
// inside another. Waiting suspends the program's whole stack until the next
// event comes (Asyncify), as a modal box does on the desktop.
#pragma once

#include <functional>

namespace vcl::web {

using Handler = std::function<void()>;

// Keeps a handler for events to come; its number is what the page queues.
int Listen(Handler handler);
void Forget(int number);

// Runs the handler once, when the program next waits, after at least that
// many milliseconds.
void Post(Handler handler, int milliseconds = 0);

// Waits for the page's events and runs them as they come, until done says so.
void RunEventsUntil(const std::function<bool()>& done);

// Runs the events that are waiting already, without waiting for more.
void RunWaitingEvents();

}  // namespace vcl::web
