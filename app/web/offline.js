// After one visit the program opens without a network: its service worker
// keeps the site's own files. It is registered once the page has loaded,
// so that fetching them for it never slows the window's first showing;
// and only then, with all of this page's files loaded, is a new version
// the worker has fetched told to take over, for the next page opened:
// whether it was fetched before, while or after this page loaded.
if ('serviceWorker' in navigator) {
    addEventListener('load', function () {
        navigator.serviceWorker.register('sw.js').then(function (registration) {
            const takeOver = function (worker) {
                if (!worker) return;
                if (worker.state === 'installed') {
                    worker.postMessage('take-over');
                    return;
                }
                worker.addEventListener('statechange', function () {
                    if (worker.state === 'installed') worker.postMessage('take-over');
                });
            };
            takeOver(registration.waiting);
            takeOver(registration.installing);
            registration.addEventListener('updatefound', function () { takeOver(registration.installing); });
        }).catch(function () {
            // Without it (a private window, a page opened from a file) the program still runs.
        });
    });
}
