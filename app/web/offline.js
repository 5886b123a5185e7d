// After one visit the program opens without a network: its service worker
// keeps the site's own files.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function () {
        // Without it (a private window, a page opened from a file) the program still runs.
    });
}
