// The program's main, started here rather than by the generated runner
// (-sINVOKE_RUN=0): once main waits for its first event, the runner ends
// that call by throwing, and a page's first exception costs it some 2 ms
// before its window can answer. The arguments are the runner's: the
// program's name, then Module.arguments.
Module['onRuntimeInitialized'] = function () {
    const args = ['./this.program'].concat(Module['arguments'] || []);
    const argv = _malloc(4 * (args.length + 1));
    const encoder = new TextEncoder();
    args.forEach(function (arg, i) {
        const bytes = encoder.encode(arg + '\0');
        const pointer = _malloc(bytes.length);
        HEAPU8.set(bytes, pointer);
        HEAP32[(argv >> 2) + i] = pointer;
    });
    HEAP32[(argv >> 2) + args.length] = 0;
    _main(args.length, argv);
};
