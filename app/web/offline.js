// After one visit the program opens without a network: its service worker
// keeps the site's own files. It is registered once the program has its
// window (the page's own is busy until then) and the page is idle, so that
// it never competes with the program's start; it keeps the files from what
// the page has fetched already. Only then, with all of this page's files
// loaded, is a new version the worker fetches told to take over, for the
// next page opened: whether it was fetched before or after.
if ('serviceWorker' in navigator) {
    const register = function () {
        navigator.serviceWorker.register('sw.js').then(function (registration) {
            // Told while it is still installing, a worker takes over once it
            // has installed, so the page waits on none of its state changes:
            // one that came while the page was left would run script in the
            // browser's back/forward cache, which drops the page from it.
            const takeOver = function (worker) {
                if (worker) worker.postMessage('take-over');
            };
            takeOver(registration.waiting);
            takeOver(registration.installing);
            registration.addEventListener('updatefound', function () { takeOver(registration.installing); });
        }).catch(function () {
            // Without it (a private window, a page opened from a file) the program still runs.
        });
    };
    const whenIdle = function () {
        if (typeof requestIdleCallback === 'function') requestIdleCallback(register, {timeout: 1000});
        else setTimeout(register, 0);
    };
    addEventListener('load', function () {
        const form = document.querySelector('.vcl-form[aria-busy]');
        if (!form) {
            whenIdle();
            return;
        }
        new MutationObserver(function (changes, observer) {
            if (form.hasAttribute('aria-busy')) return;
            observer.disconnect();
            whenIdle();
        }).observe(form, {attributes: true, attributeFilter: ['aria-busy']});
    });
}
