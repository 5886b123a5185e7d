//# allFunctionsCalledOnLoad
// The first line has Chromium compile every function of the program's
// JavaScript as it loads it, off the page's thread, rather than each on
// its first call: the start calls most of them at once.
