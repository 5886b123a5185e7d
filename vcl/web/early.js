// The page's own window, written into the page when the site was built,
// until the program runs: a box focused by the page or reached from the
// keyboard is ready to be typed over, as the program's boxes are, and one
// typed into before the page has focused it takes the focus; Tab goes
// round the window's controls; and the clicks on its buttons are kept, for
// the program to answer in turn once it runs (toolkit.js takes them). The
// page runs this before it reads its body, so that nothing typed or
// clicked comes before it; and on its own, so that nothing here can stop
// the program's own script.
var vclEarly = {clicks: [], over: false};
(function () {
    // Whether a node is in the page's window, which is busy until the program has it.
    const early = function (node) {
        return !vclEarly.over && node instanceof Element && node.closest('.vcl-form[aria-busy]') !== null;
    };
    let pressed = false;
    addEventListener('pointerdown', function () { pressed = true; }, true);
    addEventListener('pointerup', function () { pressed = false; }, true);
    addEventListener('pointercancel', function () { pressed = false; }, true);
    let focused = false;
    // A press puts the caret where it is.
    document.addEventListener('focusin', function (event) {
        focused = true;
        if (early(event.target) && event.target.matches('.vcl-edit') && !pressed) event.target.select();
    }, true);
    document.addEventListener('click', function (event) {
        // A button the program has taken over (its page's id gone) hears its clicks itself.
        const button = early(event.target) ? event.target.closest('.vcl-button') : null;
        if (button && button.id) vclEarly.clicks.push(button);
    }, true);
    document.addEventListener('keydown', function (event) {
        // A key before the browser has given the window's first box the focus
        // the page asks for (some engines give it only after the first frame):
        // the box takes it now, and the key goes to it.
        if (!focused && !vclEarly.over && !(event.target instanceof Element && event.target.closest('.vcl-form'))) {
            const first = document.querySelector('.vcl-form[aria-busy] [autofocus]');
            if (first) first.focus();
            return;
        }
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey || !early(event.target)) return;
        const stops = event.target.closest('.vcl-form').querySelectorAll('[tabindex="0"]');
        if (stops.length === 0 || event.target !== stops[event.shiftKey ? 0 : stops.length - 1]) return;
        event.preventDefault();
        stops[event.shiftKey ? stops.length - 1 : 0].focus();
    }, true);
})();
