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

// The program's code as the page preloads it (its link of type
// application/wasm), most often compressed: a host that compresses
// nothing still sends a third of it, and the browser unpacks it as it
// arrives. A host that unpacked it on the way gets it as it is; a host
// that refuses it, the plain file the link names in data-plain. A browser
// that cannot unpack, or a page without the link, leaves the loading to
// the runner.
const vclPreloaded = !Module['instantiateWasm'] && typeof DecompressionStream === 'function' &&
    document.querySelector('link[rel="preload"][as="fetch"][type="application/wasm"][data-plain]');
if (vclPreloaded) {
    Module['instantiateWasm'] = function (imports, receiveInstance) {
        const compiled = function (response) { return WebAssembly.instantiateStreaming(response, imports); };
        fetch(vclPreloaded.href, {credentials: 'same-origin'}).then(vclUnpacked).then(compiled).catch(function () {
            return fetch(vclPreloaded.dataset['plain'], {credentials: 'same-origin'}).then(vclUnpacked).then(compiled);
        }).then(function (result) {
            receiveInstance(result['instance'], result['module']);
        }, abort);
        return {};
    };
}

// The response's body as WebAssembly, unpacked as it arrives if it is gzip.
function vclUnpacked(response) {
    if (!response.ok) throw new Error(response.url + ': HTTP ' + response.status);
    const reader = response.body.getReader();
    return reader.read().then(function (first) {
        const head = first.done ? new Uint8Array(0) : first.value;
        let body = new ReadableStream({
            start: function (controller) {
                if (head.length > 0) controller.enqueue(head);
                if (first.done) controller.close();
            },
            pull: function (controller) {
                return reader.read().then(function (next) {
                    if (next.done) controller.close(); else controller.enqueue(next.value);
                });
            },
            cancel: function (reason) { return reader.cancel(reason); },
        });
        if (head[0] === 0x1f && head[1] === 0x8b) body = body.pipeThrough(new DecompressionStream('gzip'));
        return new Response(body, {headers: {'Content-Type': 'application/wasm'}});
    });
}
