// The web site end to end in one browser engine, as a user meets it:
// served on 127.0.0.1 as a host should serve it, typed into with real keys,
// clicked, read back; the browser's dark scheme and language; a zoomed
// page; and, after one visit, with its server's process ended. In
// Chromium also its accessibility tree as screen readers get it, a change
// of scheme while open, and a phone's touch screen. Its life across
// visits (updates, back and forward, frames) is site_life.mjs'.
// Usage: site_e2e.mjs chromium|firefox|webkit SITE_DIR SCREENSHOT_DIR
import fs from 'node:fs';
import path from 'node:path';
import {host, nginx, published, serve} from './chromium.mjs';
import {launchEngine, waitFor} from './engines.mjs';
import {calculates, checker, click, middle, RUNNING, solve, type, value, windowShown} from './site_user.mjs';

const [engine, site, shots] = process.argv.slice(2);
fs.mkdirSync(shots, {recursive: true});
const server = await host(site);
const origin = server.origin;
const check = checker(`${engine}: `);
const shot = name => path.join(shots, `web-${engine}-${name}.png`);

const BOXES = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5'];
const TAB_ORDER = [...BOXES, 'Button1', 'Button2', 'Button3'];
const focused = page => page.evaluate(() => document.activeElement.dataset.name || document.activeElement.tagName);
const boxOpen = page => page.evaluate(() => document.querySelector('dialog.vcl-message[open]') !== null);
const selected = (page, name) => page.evaluate(name => {
    const box = document.querySelector(`[data-name="${name}"]`);
    return box.selectionStart === 0 && box.selectionEnd === box.value.length && box.value.length > 0;
}, name);

// A browser of the engine with the scheme and language of a user's
// settings, and its one page at the site.
async function opened(settings, body, at = origin) {
    const browser = await launchEngine(engine, settings);
    try {
        const page = await browser.newPage();
        await page.goto(at + '/');
        if (!await windowShown(page)) {
            check(false, `the window shows (${JSON.stringify(settings)})`);
            return;
        }
        await body(page, browser);
    } finally {
        await browser.close();
    }
}

// The contrast of an element's text on its background, from the page's computed colours.
const contrastOf = (page, selector) => page.evaluate(selector => {
    const style = getComputedStyle(document.querySelector(selector));
    const luminance = colour => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map(Number).map(c => {
            c /= 255;
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [a, b] = [luminance(style.color), luminance(style.backgroundColor)];
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}, selector);

await opened({scheme: 'light', language: 'en-US'}, async (page, browser) => {
    console.log(`${engine}: ${browser.version}`);
    check(await page.evaluate(() => document.title) === 'Calcula Raizes da Equaçao do 2º Grau',
        'the caption is the page title');
    check(await page.evaluate(() => document.querySelector('h1')?.textContent === document.title),
        'the caption is the page\'s heading');
    check(await focused(page) === 'Edit1', 'the focus starts in Edit1');
    await page.screenshot(shot('light'));

    await solve(page, '1', '-3', '2');
    check(await value(page, 'Edit4') === '2' && await value(page, 'Edit5') === '1', '1, -3, 2 gives 2 and 1');
    await solve(page, '1', '0', '-2');
    check(await value(page, 'Edit4') === '1.4142135' && await value(page, 'Edit5') === '-1.4142135',
        '1, 0, -2 gives the shortest texts of the roots of 2, with the point of en-US');

    await solve(page, '0', '2', '-4');
    await waitFor(page, () => document.querySelector('dialog.vcl-message[open]') !== null);
    check(await page.evaluate(() => document.querySelector('dialog.vcl-message[open] p')?.textContent) ===
        'Equacao do 1º Grau -- Só existe uma raiz', '0, 2, -4 tells of one root in a modal box');
    check(await value(page, 'Edit4') === '1.4142135', 'the new root waits for the box to close');
    await click(page, 'Button2');  // behind the box: reaches nothing
    check(await boxOpen(page) && await value(page, 'Edit1') === '0', 'no click reaches the window behind it');
    await page.press('Tab');
    await page.press('Shift+Tab');
    await page.press('Tab');
    check(await page.evaluate(() => document.querySelector('dialog[open]').contains(document.activeElement)),
        'Tab and Shift+Tab keep the focus in the box');
    await page.screenshot(shot('message'));
    await page.press('Enter');
    await waitFor(page, () => document.querySelector('[data-name="Edit4"]').value === '2');
    check(!await boxOpen(page) && await value(page, 'Edit4') === '2' && await value(page, 'Edit5') === '',
        'Enter closes it, and 2 shows');

    await click(page, 'Button2');
    check((await Promise.all(BOXES.map(n => value(page, n)))).join('') === '', 'Limpa Tela empties every box');

    await solve(page, '1', '-3', '2');
    await click(page, 'Edit1');
    const visits = [];
    for (let i = 0; i < TAB_ORDER.length; ++i) {
        await page.press('Tab');
        visits.push(await focused(page));
    }
    check(visits.join(' ') === [...TAB_ORDER.slice(1), TAB_ORDER[0]].join(' '),
        `Tab goes round the controls in their order: ${visits.join(' ')}`);
    const order = await page.evaluate(() => [...document.querySelectorAll('.vcl-form [tabindex]')]
        .map(node => `${node.dataset.name}:${node.tabIndex}`).join(' '));
    check(order === TAB_ORDER.map(name => `${name}:0`).join(' '),
        `the page's order is the tab order, with no positive tabindex: ${order}`);
    check(await page.evaluate(() => [...document.querySelectorAll('input')].every(input => input.name !== '')),
        'every box has a name, as a form field');

    // Pressed in a box and released outside it: Tab still selects a box's text.
    const [x, y] = await middle(page, 'Edit2');
    await page.drag(x, y, x, y + 60);
    await click(page, 'Edit1');
    await page.press('Tab');
    await page.press('Shift+Tab');
    await page.press('Tab');
    check(await focused(page) === 'Edit2' && await selected(page, 'Edit2'),
        'pressed in a box and released outside it, Tab still selects the text of the box it reaches');

    await click(page, 'Button3');
    await waitFor(page, () => document.querySelector('dialog[open]') !== null);
    const described = await page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        return dialog.getAttribute('role') === 'alertdialog' &&
            document.getElementById(dialog.getAttribute('aria-describedby'))?.textContent.startsWith('EQUAÇÕES');
    });
    check(described, '"Instruções" opens an alert dialog described by its text');
    await page.press('Escape');
    await waitFor(page, () => document.activeElement.dataset.name === 'Button3');
    check(!await boxOpen(page) && await focused(page) === 'Button3', 'Escape closes it; the focus is back');
    check(await page.evaluate(() => document.getElementById('vcl-announcements').getAttribute('aria-live')) ===
        'polite', 'the roots are said through a polite live region');

    const foreign = await page.evaluate(origin => performance.getEntriesByType('resource')
        .map(entry => entry.name).filter(name => !name.startsWith(origin + '/')), origin);
    check(foreign.length === 0, 'the page asks for nothing but its own files ' + foreign.join(' '));
    if (page.complaints) {
        check(page.complaints.length === 0, 'no error and no refusal of the Content-Security-Policy' +
            (page.complaints.length ? ': ' + page.complaints.join('; ') : ''));
    }
    const stored = await page.evaluate(() => localStorage.length + sessionStorage.length + document.cookie.length);
    check(stored === 0, 'the page stores nothing of the user');

    // At 400 % zoom (a 1280 × 720 screen), "Instruções" opens at its start.
    await page.setViewport(320, 180);
    await page.evaluate(() => document.querySelector('[data-name="Button3"]').scrollIntoView());
    await click(page, 'Button3');
    await waitFor(page, () => document.querySelector('dialog[open]') !== null);
    const start = await page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        const title = dialog.querySelector('h2').getBoundingClientRect();
        return dialog.scrollTop === 0 && title.top >= 0 && title.bottom <= innerHeight;
    });
    check(start, 'at 400 % zoom "Instruções" opens with its title and first lines in view');
    await page.screenshot(shot('zoomed'));
    await page.press('Enter');
    await page.setViewport(400, 320);

    if (engine === 'chromium') await chromiumOnly(page);
});

// What only Chromium's DevTools can do: read the accessibility tree and
// change the scheme while the page is open.
async function chromiumOnly(page) {
    const raw = page.raw;
    const cdp = await raw.target().createCDPSession();
    const nodes = (await cdp.send('Accessibility.getFullAXTree')).nodes
        .filter(node => !node.ignored).map(node => `${node.role?.value}: ${node.name?.value ?? ''}`);
    const expected = ['region: Calcula Raizes da Equaçao do 2º Grau', 'heading: Calcula Raizes da Equaçao do 2º Grau',
        'textbox: Coeficiente A', 'textbox: Coeficiente B', 'textbox: Coeficiente C', "textbox: Raiz x'",
        "textbox: Raiz x''", 'button: Calcula Raizes', 'button: Limpa Tela', 'button: Instruções'];
    const missing = expected.filter(row => !nodes.includes(row));
    check(missing.length === 0, 'the accessibility tree has the region, its heading, the named boxes and the buttons' +
        (missing.length ? '; missing: ' + missing.join(', ') : ''));

    // Each call sets every emulated feature: those not named are the browser's own.
    const media = (...features) => cdp.send('Emulation.setEmulatedMedia', {features});
    const labelColour = () => raw.$eval('[data-name="Label2"]', node => getComputedStyle(node).color);
    const labelBecomes = async colour => {
        await waitFor(page, colour => getComputedStyle(document.querySelector('[data-name="Label2"]')).color === colour,
            5, colour);
        return labelColour();
    };
    await media({name: 'prefers-color-scheme', value: 'light'});
    const lightLabels = await labelColour();
    await media({name: 'prefers-color-scheme', value: 'dark'});
    const darkLabels = await labelBecomes('rgb(255, 255, 255)');
    await media({name: 'prefers-color-scheme', value: 'light'}, {name: 'prefers-contrast', value: 'more'});
    const moreContrast = await labelBecomes('rgb(255, 255, 255)');
    await media({name: 'prefers-color-scheme', value: 'light'});
    const back = await labelBecomes('rgb(0, 0, 0)');
    check(lightLabels === 'rgb(0, 0, 0)' && darkLabels === 'rgb(255, 255, 255)' &&
        moreContrast === 'rgb(255, 255, 255)' && back === lightLabels,
    `the labels follow the scheme and the contrast asked for while the page is open: ${lightLabels} in light, ` +
        `${darkLabels} in dark, ${moreContrast} in light with more contrast`);

    await media({name: 'forced-colors', value: 'active'});
    await raw.screenshot({path: shot('forced-colours')});
    await media();
}

await opened({scheme: 'dark', language: 'en-US'}, async page => {
    const colours = await page.evaluate(() => ({
        page: getComputedStyle(document.body).backgroundColor,
        box: getComputedStyle(document.querySelector('[data-name="Edit1"]')).backgroundColor,
        form: getComputedStyle(document.querySelector('.vcl-form')).backgroundColor,
    }));
    check(colours.page !== 'rgb(255, 255, 255)' && colours.box !== 'rgb(255, 255, 255)' &&
        colours.form === 'rgb(0, 128, 128)', 'dark: the page and the boxes are dark, the form stays teal ' +
        JSON.stringify(colours));
    const buttons = await Promise.all(['Button1', 'Button2', 'Button3'].map(name => contrastOf(page, `[data-name="${name}"]`)));
    const boxes = await Promise.all(BOXES.map(name => contrastOf(page, `[data-name="${name}"]`)));
    check(Math.min(...buttons, ...boxes) >= 4.5, 'dark: every button and box reads at 4.5:1 or more: ' +
        [...buttons, ...boxes].map(ratio => ratio.toFixed(1)).join(' '));
    await solve(page, '3', '1', '-1');
    await waitFor(page, () => document.querySelector('[data-name="Edit5"]').value !== '');
    await page.screenshot(shot('dark'));
});

await opened({scheme: 'light', language: 'pt-BR'}, async page => {
    await solve(page, '1', '0', '-2');
    check(await value(page, 'Edit4') === '1,4142135', 'in pt-BR the decimal separator is a comma');
});

await opened({scheme: 'light', language: 'C'}, async page => {
    await solve(page, '1', '0', '-2');
    const language = await page.evaluate(() => navigator.language);
    check(await value(page, 'Edit4') === '1.4142135' && (!page.complaints || page.complaints.length === 0),
        `with the language "${language}" the separator is a point, and nothing complains` +
        (page.complaints?.length ? ': ' + page.complaints.join('; ') : ''));
});

if (engine === 'chromium') {
    // A phone: its touch screen, at its width and pixel ratio.
    for (const [width, height] of [[360, 740], [390, 844]]) {
        await opened({scheme: 'light', language: 'pt-BR'}, async page => {
            await page.raw.setViewport({width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
            await page.raw.reload();
            await windowShown(page);
            // The same user, with a finger.
            const phone = {...page, click: (x, y) => page.raw.touchscreen.tap(x, y)};
            await solve(phone, '1', '-3', '2');
            const roots = [await value(page, 'Edit4'), await value(page, 'Edit5')];
            await click(phone, 'Button2');
            const cleared = await value(page, 'Edit1');
            const fit = await page.evaluate(() => {
                const form = document.querySelector('.vcl-form');
                const zoom = Number(getComputedStyle(form).zoom) || 1;
                const smallest = Math.min(...[...form.querySelectorAll('[data-name]')]
                    .map(node => parseFloat(getComputedStyle(node).fontSize) * zoom));
                return {smallest, scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth};
            });
            check(roots.join(' ') === '2 1' && cleared === '' && fit.smallest >= 12 && !fit.scrolls,
                `a phone at ${width} × ${height}: taps calculate (${roots.join(' ')}) and clear, the text is ` +
                `${fit.smallest.toFixed(1)} px or more, nothing scrolls sideways`);
            await page.screenshot(shot(`phone-${width}`));
        });
    }
}

// A browser of the engine with the settings given, and its one page at the
// site from a server that holds the program's code back: the page's own
// window shows, and the program runs a second and a half later. The worker
// that reads the decimal separator never tells it (its script is empty), so
// the program writes its first numbers before it knows the separator. (Held
// back instead, that script would hold Firefox's load event back.)
async function heldBack(settings, body) {
    const slow = await serve(site, {[published(site, 'numbers.js')]: ''}, {},
        {[published(site, 'raizes.wasm.gz')]: 1500});
    const browser = await launchEngine(engine, settings);
    try {
        const page = await browser.newPage();
        if (settings.phone) {
            await page.raw.setViewport({width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
        }
        await page.goto(slow.origin + '/');
        await body(page);
    } finally {
        await browser.close();
        slow.close();
    }
}

// The page shows the window before the program has loaded (its code held
// back by the server): typed into and clicked then, the program answers
// once it runs, in the language's own numbers (pt-BR's comma), with
// nothing typed lost, and the window looks as it did,
// in a light and in a dark scheme. WebKit's dark theme is the one known
// exception: its buttons' face is light and its button text white, which
// only the program, once it runs, makes black (a CSS rule cannot choose
// between two colours by their contrast).
for (const scheme of ['light', 'dark']) {
    await heldBack({scheme, language: 'pt-BR'}, async page => {
        const buttonText = !(engine === 'webkit' && scheme === 'dark');
        const looks = () => page.evaluate(buttonText => [...document.querySelectorAll('.vcl-form, .vcl-form [data-name]')]
            .map(node => {
                const box = node.getBoundingClientRect(), style = getComputedStyle(node);
                const text = buttonText || node.className !== 'vcl-button' ? style.color : '';
                return [node.dataset.name, box.x, box.y, box.width, box.height, text, style.backgroundColor,
                    style.font, node.tabIndex].join(' ');
            }).join('\n'), buttonText);
        const before = await looks();
        await page.screenshot(shot(`${scheme}-before-the-program`));
        await solve(page, '1', '0', '-2');
        const early = await page.evaluate(() => document.querySelector('.vcl-form[aria-busy]') !== null);
        const runs = await windowShown(page);
        await waitFor(page, () => document.querySelector('[data-name="Edit4"]').value !== '');
        const typed = await Promise.all(['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5'].map(name => value(page, name)));
        check(early && runs && typed.join(' ') === '1 0 -2 1,4142135 -1,4142135' && !await boxOpen(page),
            `${scheme}: typed into and clicked before the program ran, the window answers once it runs: ` +
            typed.join(' '));
        await click(page, 'Button2');
        const after = await looks();
        check(after === before && await page.evaluate(running => document.querySelector(running) !== null, RUNNING),
            `${scheme}: the program's window is the page's, in every place, colour and font` +
            (after === before ? '' : `:\n${before}\n---\n${after}`));
        await page.screenshot(shot(`${scheme}-once-the-program-runs`));
        if (page.complaints) {
            check(page.complaints.length === 0, 'nothing complains' +
                (page.complaints.length ? ': ' + page.complaints.join('; ') : ''));
        }
    });
}

// Typing in the second box while the program takes over: the caret stays
// there, and the keys after it go on in that box.
await heldBack({scheme: 'light', language: 'en-US'}, async page => {
    await type(page, 'Edit2', '-3');
    const early = await page.evaluate(() => document.querySelector('.vcl-form[aria-busy]') !== null);
    const runs = await windowShown(page);
    await page.type('5');
    const where = await focused(page);
    const texts = await Promise.all(['Edit1', 'Edit2'].map(name => value(page, name)));
    check(early && runs && where === 'Edit2' && texts.join(' ') === 'A -35',
        `typing in Edit2 as the program starts, the keys stay there: ${where} has the focus, ` +
        `Edit1 and Edit2 read ${texts.join(' ')}`);
});

// The program's own script held back by the host, as a slow network holds
// it: at the first frame that shows the page's window, before any of the
// program has run, it is typed into and clicked with real keys and a real
// pointer. Nothing typed is lost or lands beside the box's text, and no
// click kills the program: once it runs, it answers them in turn. (The
// page's load waits for the script, which WebKit's WebDriver waits for.)
async function scriptHeldBack(body) {
    const slow = await serve(site, {}, {}, {[published(site, 'raizes.js')]: 2000});
    const browser = await launchEngine(engine, {scheme: 'light', language: 'en-US'});
    try {
        const page = await browser.newPage();
        page.raw.goto(slow.origin + '/').catch(() => {});
        await page.raw.waitForSelector('.vcl-form[aria-busy] [data-name="Button3"]', {visible: true});
        await body(page);
    } finally {
        await browser.close();
        slow.close();
    }
}
const programUnrun = page => page.evaluate(() => typeof Module === 'undefined');
if (engine !== 'webkit') {
    await scriptHeldBack(async page => {
        await page.type('1');
        await page.press('Tab');
        await page.type('-3');
        await page.press('Tab');
        await page.type('2');
        await click(page, 'Button1');
        const early = await programUnrun(page);
        const runs = await windowShown(page);
        await waitFor(page, () => document.querySelector('[data-name="Edit5"]').value !== '');
        const typed = await Promise.all(BOXES.map(name => value(page, name)));
        check(early && runs && typed.join(' ') === '1 -3 2 2 1',
            `typed and clicked before the program's script ran, the window answers once it runs: ${typed.join(' ')}`);
    });
    // In turn: "Instruções" first would open its box, which keeps the next click from the window.
    await scriptHeldBack(async page => {
        await click(page, 'Button2');
        await click(page, 'Button3');
        const early = await programUnrun(page);
        const runs = await windowShown(page);
        const told = await waitFor(page, () => document.querySelector('dialog.vcl-message[open]') !== null, 10);
        const cleared = await value(page, 'Edit1') === '';
        check(early && runs && told && cleared,
            'buttons clicked before the program\'s script ran: it runs, and answers them in turn ("Limpa Tela" ' +
            `empties the boxes, then "Instruções" opens) (before it ran ${early}, running ${runs}, ` +
            `cleared ${cleared}, told ${told})`);
    });
}

// On a phone the page's window is drawn at the phone's scale before the
// program runs, as after: nothing jumps when it takes over.
if (engine === 'chromium') {
    await heldBack({phone: true}, async page => {
        const zoom = () => page.evaluate(() => getComputedStyle(document.querySelector('.vcl-form')).zoom);
        const early = await zoom();
        const busy = await page.evaluate(() => document.querySelector('.vcl-form[aria-busy]') !== null);
        await page.screenshot(shot('phone-before-the-program'));
        await windowShown(page);
        const late = await zoom();
        check(busy && early === late && early !== '1',
            `a phone: the page's window has the program's scale before it runs (${early}, then ${late})`);
        await page.screenshot(shot('phone-once-the-program-runs'));
    });
}

// Away to another site and back, with roots written: the window is as it
// was, all five boxes.
const elsewhere = await serve(site, {'other.html': '<!doctype html><title>Outra</title><p>Outra página</p>'});
await opened({scheme: 'light', language: 'en-US'}, async page => {
    await solve(page, '3', '1', '-1');
    await waitFor(page, () => document.querySelector('[data-name="Edit5"]').value !== '');
    const before = await Promise.all(BOXES.map(name => value(page, name)));
    // Once its worker is registered (after the start, when the page is idle):
    // a page still registering it is not kept in the back/forward cache.
    await waitFor(page, () => navigator.serviceWorker.ready.then(() => true), 10);
    await page.goto(elsewhere.origin + '/other.html');
    await waitFor(page, () => document.title === 'Outra');
    await page.back();
    await windowShown(page);
    const after = await Promise.all(BOXES.map(name => value(page, name)));
    check(after.join(' ') === before.join(' ') && before[4] !== '',
        `back from another site, the five boxes are as they were: ${after.join(' ')} (${before.join(' ')} before)`);
    check(await calculates(page), 'and it calculates');
});
elsewhere.close();

// After one visit, with its server's process ended, it opens again at
// each of its addresses and calculates: served by the project's server,
// and by nginx with the project's configuration.
for (const [name, served] of [['web_server.py', server], ['nginx', await nginx(site)]]) {
    await opened({scheme: 'light', language: 'en-US'}, async page => {
        await waitFor(page, () => navigator.serviceWorker.ready.then(() => true), 10);
        await served.stop();
        for (const address of ['/', '/?q=1', '/index.html', '/index.html?utm=1#top']) {
            await page.goto(served.origin + address);
            check(await calculates(page), `from ${name}, with its server ended, after one visit, ${address} opens ` +
                'and calculates');
        }
    }, served.origin);
}

check.finish();
