// The decimal separator of the browser's language. The program carries this
// file (it is raizes.js's first part), and the page also runs it as a
// worker, which reads the separator while the rest of the program is read
// and started: the browser's number formats take some 20 ms to load.
function vclReadSeparator() {
    // A language the browser cannot use (WebKit gives "C" under the C
    // locale) falls back to the browser's own format.
    let format;
    try {
        format = new Intl.NumberFormat(navigator.language);
    } catch (error) {
        format = new Intl.NumberFormat();
    }
    const decimal = format.formatToParts(1.5).find(function (part) { return part.type === 'decimal'; });
    return decimal ? decimal.value : '.';
}

// The worker, in the page: null where the page has none (toolkit.js then
// reads the separator itself).
var vclSeparatorWorker = null;
if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
    postMessage(vclReadSeparator());
} else if (typeof Worker === 'function') {
    try {
        vclSeparatorWorker = new Worker('numbers.js');
    } catch (error) {
        // A page that may start no worker.
    }
}
