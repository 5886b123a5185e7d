// The web site end to end in headless Chromium, as a user meets it: served
// on 127.0.0.1 as any static host serves it, typed into with real keys,
// clicked, read back; its accessibility tree as screen readers get it;
// the browser's dark scheme and language. Its life across visits (offline,
// updates, back and forward) is site_life.mjs'.
// Usage: site_e2e.mjs SITE_DIR SCREENSHOT_DIR
import fs from 'node:fs';
import path from 'node:path';
import {launch, serve} from './chromium.mjs';
import {checker, click, solve, value} from './site_user.mjs';

const [site, shots] = process.argv.slice(2);
fs.mkdirSync(shots, {recursive: true});
const server = await serve(site);
const origin = server.origin;

const check = checker();

// A page of the site, with what it asked for and what it was refused.
async function open(browser, scheme, language) {
    const page = await browser.newPage();
    if (language) {
        const cdp = await page.target().createCDPSession();
        // The browser's language, as its settings give it to the page.
        await cdp.send('Emulation.setUserAgentOverride', {userAgent: await browser.userAgent(), acceptLanguage: language});
    }
    await page.setViewport({width: 400, height: 320});
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
    page.requested = [];
    page.complaints = [];
    page.on('request', request => page.requested.push(request.url()));
    page.on('console', message => { if (message.type() === 'error') page.complaints.push(message.text()); });
    page.on('pageerror', error => page.complaints.push(error.message));
    await page.goto(origin + '/');
    await page.waitForSelector('.vcl-form:not([hidden])');
    return page;
}

const openBox = page => page.$('dialog.vcl-message[open]');

const english = await launch();
try {
    const page = await open(english, 'light', 'en-US');
    check(await page.title() === 'Calcula Raizes da Equaçao do 2º Grau', 'the caption is the page title');
    check(await page.evaluate(() => document.activeElement.dataset.name) === 'Edit1', 'the focus starts in Edit1');
    await page.screenshot({path: path.join(shots, 'web-light.png')});

    await solve(page, '1', '-3', '2');
    check(await value(page, 'Edit4') === '2' && await value(page, 'Edit5') === '1', '1, -3, 2 gives 2 and 1');
    await solve(page, '1', '0', '-2');
    check(await value(page, 'Edit4') === '1.4142135' && await value(page, 'Edit5') === '-1.4142135',
        '1, 0, -2 gives the shortest texts of the roots of 2, with the point of en-US');

    await solve(page, '0', '2', '-4');
    const box = await openBox(page);
    check(box !== null && await box.$eval('p', p => p.textContent) === 'Equacao do 1º Grau -- Só existe uma raiz',
        '0, 2, -4 tells of one root in a modal box');
    check(await value(page, 'Edit4') === '1.4142135', 'the new root waits for the box to close');
    await click(page, 'Button2');  // behind the box: reaches nothing
    check(await openBox(page) !== null && await value(page, 'Edit1') === '0', 'no click reaches the window behind it');
    await page.screenshot({path: path.join(shots, 'web-message.png')});
    await page.keyboard.press('Enter');
    // The box is gone at once; the program goes on when the page tells it so, a moment later.
    await page.waitForFunction(() => document.querySelector('[data-name="Edit4"]').value === '2', {timeout: 5000})
        .catch(() => {});
    check(!await openBox(page) && await value(page, 'Edit4') === '2' && await value(page, 'Edit5') === '',
        'Enter closes it, and 2 shows');

    await click(page, 'Button2');
    check((await Promise.all(['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5'].map(n => value(page, n)))).join('') === '',
        'Limpa Tela empties every box');

    // The scheme changed while the page is open: the labels' text on the teal follows it.
    const labelColour = () => page.$eval('[data-name="Label2"]', node => getComputedStyle(node).color);
    const lightLabels = await labelColour();
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
    await page.waitForFunction(light => getComputedStyle(document.querySelector('[data-name="Label2"]')).color !== light,
        {timeout: 5000}, lightLabels).catch(() => {});
    const darkLabels = await labelColour();
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'light'}]);
    check(lightLabels === 'rgb(0, 0, 0)' && darkLabels === 'rgb(255, 255, 255)',
        `the labels follow a change of scheme: ${lightLabels} in light, ${darkLabels} in dark`);

    // The tree as screen readers get it, through the browser.
    const cdp = await page.target().createCDPSession();
    const tree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes
        .filter(node => !node.ignored).map(node => `${node.role?.value}: ${node.name?.value ?? ''}`);
    const nodes = await tree();
    const expected = ['region: Calcula Raizes da Equaçao do 2º Grau', 'textbox: Coeficiente A',
        'textbox: Coeficiente B', 'textbox: Coeficiente C', "textbox: Raiz x'", "textbox: Raiz x''",
        'button: Calcula Raizes', 'button: Limpa Tela', 'button: Instruções'];
    const missing = expected.filter(row => !nodes.includes(row));
    check(missing.length === 0, 'the accessibility tree has the region, the named boxes and the buttons' +
        (missing.length ? '; missing: ' + missing.join(', ') : ''));
    console.log('  ' + nodes.filter(row => /^(region|textbox|button|StaticText|alertdialog)/.test(row)).join('\n  '));
    check(await page.$eval('#vcl-announcements', node => node.getAttribute('aria-live')) === 'polite',
        'the roots are said through a polite live region');
    await click(page, 'Button3');
    await page.waitForSelector('dialog[open]');
    check((await tree()).includes('alertdialog: Raizes'), '"Instruções" opens an alert dialog named Raizes');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement.dataset.name === 'Button3', {timeout: 5000}).catch(() => {});
    check(!await openBox(page) && await page.evaluate(() => document.activeElement.dataset.name) === 'Button3',
        'Escape closes it; the focus is back');

    check(page.requested.every(url => url.startsWith(origin + '/')), 'the page asks for nothing but its own files');
    check(page.complaints.length === 0, 'no error and no refusal of the Content-Security-Policy' +
        (page.complaints.length ? ': ' + page.complaints.join('; ') : ''));
    const stored = await page.evaluate(async () => localStorage.length + sessionStorage.length +
        (await indexedDB.databases()).length + document.cookie.length);
    check(stored === 0, 'the page stores nothing of the user');

    const dark = await open(english, 'dark', 'en-US');
    const colours = await dark.evaluate(() => ({
        page: getComputedStyle(document.body).backgroundColor,
        box: getComputedStyle(document.querySelector('[data-name="Edit1"]')).backgroundColor,
        form: getComputedStyle(document.querySelector('.vcl-form')).backgroundColor,
    }));
    check(colours.page !== 'rgb(255, 255, 255)' && colours.box !== 'rgb(255, 255, 255)' &&
        colours.form === 'rgb(0, 128, 128)', 'dark: the page and the boxes are dark, the form stays teal ' +
        JSON.stringify(colours));
    await solve(dark, '3', '1', '-1');
    await dark.screenshot({path: path.join(shots, 'web-dark.png')});
} finally {
    await english.close();
}

const portuguese = await launch();
try {
    const page = await open(portuguese, 'light', 'pt-BR');
    await solve(page, '1', '0', '-2');
    check(await value(page, 'Edit4') === '1,4142135', 'in pt-BR the decimal separator is a comma');
} finally {
    await portuguese.close();
}

server.close();
check.finish();
