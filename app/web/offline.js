// After one visit the program opens without a network: its service worker
// keeps the site's own files. It is registered once the page has loaded,
// so that fetching them for it never slows the window's first showing.
if ('serviceWorker' in navigator) {
    addEventListener('load', function () {
        navigator.serviceWorker.register('sw.js').catch(function () {
            // Without it (a private window, a page opened from a file) the program still runs.
        });
    });
}
