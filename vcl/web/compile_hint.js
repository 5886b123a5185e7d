//# allFunctionsCalledOnLoad
// The first line has Chromium compile every function of the program's
// JavaScript with the script, as it loads, rather than each on its first
// call: the start calls most of them at once.
