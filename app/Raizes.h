#pragma once

// The program from start to end: 0 once the user has closed the window, 1
// after an exception that escaped start-up or the event loop was shown.
int RunRaizes();
