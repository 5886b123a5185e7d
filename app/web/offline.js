// After one visit the program opens without a network: its service worker
// keeps the site's own files. It is registered once the page has loaded,
// so that fetching them for it never slows the window's first showing;
// and only then, with all of this page's files loaded, is a new version
// the worker has fetched told to take over, for the next page opened.
if ('serviceWorker' in navigator) {
    addEventListener('load', function () {
        navigator.serviceWorker.register('sw.js').then(function (registration) {
            const takeOver = function (worker) {
                if (worker) worker.postMessage('take-over');
            };
            takeOver(registration.waiting);
            registration.addEventListener('updatefound', function () {
                const worker = registration.installing;
                worker.addEventListener('statechange', function () {
                    if (worker.state === 'installed') takeOver(worker);
                });
            });
        }).catch(function () {
            // Without it (a private window, a page opened from a file) the program still runs.
        });
    });
}
