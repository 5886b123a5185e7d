// The three browser engines the site's users bring, behind one small page
// interface, so that one end-to-end table runs in each: Debian's Chromium
// and Firefox ESR through puppeteer-core (DevTools, and WebDriver BiDi),
// and WebKitGTK through its W3C WebDriver, WebKitWebDriver, on a private
// Xvfb display. No engine downloads anything; each starts with a profile
// of its own and its scheme and language set as a user's settings set them.
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {freePort, launch as launchChromium, which} from './chromium.mjs';

// Named keys, as WebDriver writes them.
const KEYS = {Enter: '\uE007', Tab: '\uE004', Shift: '\uE008', Escape: '\uE00C', Control: '\uE009', Delete: '\uE017'};

// A page of a puppeteer browser: Chromium or Firefox.
function puppeteerPage(page) {
    const complaints = [];
    page.on('console', message => { if (message.type() === 'error') complaints.push(message.text()); });
    page.on('pageerror', error => complaints.push(error.message));
    return {
        raw: page,
        complaints,
        goto: url => page.goto(url).catch(() => {}),
        // As the browser's Back button: puppeteer's goBack waits for a load
        // that a page restored from Firefox's back/forward cache never
        // reports over BiDi, and would end only by its 30 s timeout.
        back: () => page.evaluate(() => { setTimeout(() => history.back()); }),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        click: (x, y) => page.mouse.click(x, y),
        async drag(fromX, fromY, toX, toY) {
            await page.mouse.move(fromX, fromY);
            await page.mouse.down();
            await page.mouse.move(toX, toY);
            await page.mouse.up();
        },
        async press(chord) {
            const keys = chord.split('+');
            for (const key of keys) await page.keyboard.down(key);
            for (const key of keys.reverse()) await page.keyboard.up(key);
        },
        type: text => page.keyboard.type(text),
        setViewport: (width, height) => page.setViewport({width, height}),
        screenshot: file => page.screenshot({path: file}),
        close: () => page.close(),
    };
}

// The same interface over a puppeteer page of a test's own.
const wrapped = new WeakMap();
export function wrap(page) {
    if (!wrapped.has(page)) wrapped.set(page, puppeteerPage(page));
    return wrapped.get(page);
}

async function puppeteerBrowser(engine, scheme, language) {
    if (engine === 'chromium') {
        // The language of the user's settings, which the page and its workers read.
        const browser = await launchChromium([`--lang=${language}`], {intl: {accept_languages: language}});
        return {
            version: await browser.version(),
            async newPage() {
                const page = await browser.newPage();
                const cdp = await page.target().createCDPSession();
                // The browser's language, as its settings give it to the page.
                await cdp.send('Emulation.setUserAgentOverride',
                    {userAgent: await browser.userAgent(), acceptLanguage: language});
                await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
                await page.setViewport({width: 400, height: 320});
                return puppeteerPage(page);
            },
            close: () => browser.close(),
        };
    }
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'raizes-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox', executablePath: process.env.RAIZES_FIREFOX || which('firefox-esr') || which('firefox'),
        headless: true, userDataDir: profile,
        extraPrefsFirefox: {
            'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1,
            'intl.accept_languages': language,
            'intl.locale.requested': language,
        },
    });
    return {
        version: await browser.version(),
        async newPage() {
            const page = await browser.newPage();
            await page.setViewport({width: 400, height: 320});
            return puppeteerPage(page);
        },
        async close() {
            await browser.close();
            fs.rmSync(profile, {recursive: true, force: true});
        },
    };
}

// Whether condition() came true within that many seconds, asked every 50 ms.
async function until(condition, seconds) {
    for (let i = 0; i < seconds * 20; ++i) {
        if (await condition()) return true;
        await new Promise(resolve => setTimeout(resolve, 50));
    }
    return false;
}

// WebKitGTK: Xvfb and WebKitWebDriver as processes of this test's, ended
// by their ids; the browser is WebKitGTK's MiniBrowser, with the scheme of
// a GTK theme and the language of the locale.
async function startWebkit(scheme, language, started) {
    const display = fs.mkdtempSync(path.join(os.tmpdir(), 'raizes-xvfb-'));
    const displayFile = path.join(display, 'number');
    started.directory = display;
    const xvfb = spawn('sh', ['-c', `exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"${displayFile}"`],
        {stdio: 'ignore'});
    started.processes.push(xvfb);
    if (!await until(() => fs.existsSync(displayFile) && fs.readFileSync(displayFile, 'utf8').trim() !== '', 10))
        throw new Error('Xvfb did not start');
    const port = await freePort();
    // WebKit takes the page's language from the locale, which must exist:
    // one of the test's own, made with localedef, as no_display.sh does.
    const posix = language.replace('-', '_');
    const locale = language === 'C' ? 'C.UTF-8' : posix + '.UTF-8';
    const locales = path.join(display, 'locales');
    if (language !== 'C') {
        fs.mkdirSync(locales);
        execFileSync('localedef', ['--quiet', '-i', posix, '-f', 'UTF-8', path.join(locales, locale)], {stdio: 'ignore'});
    }
    const driver = spawn(process.env.RAIZES_WEBKIT_DRIVER || which('WebKitWebDriver'), [`--port=${port}`], {
        stdio: 'ignore',
        env: {...process.env, DISPLAY: ':' + fs.readFileSync(displayFile, 'utf8').trim(), LOCPATH: locales,
            LANG: locale, LC_ALL: locale,
            LANGUAGE: language === 'C' ? '' : posix, GTK_THEME: scheme === 'dark' ? 'Adwaita:dark' : 'Adwaita'},
    });
    started.processes.push(driver);
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, address, body) => {
        const response = await fetch(base + address, {method, headers: {'Content-Type': 'application/json'},
            body: body === undefined ? undefined : JSON.stringify(body)});
        const answer = await response.json();
        if (!response.ok) throw new Error(`${method} ${address}: ${JSON.stringify(answer.value)}`);
        return answer.value;
    };
    if (!await until(() => call('GET', '/status').then(() => true, () => false), 10))
        throw new Error('WebKitWebDriver did not start');
    // WebKitGTK's own small browser, where Debian puts it (webkit2gtk-4.1, or webkitgtk-6.0).
    const binary = process.env.RAIZES_MINIBROWSER || fs.readdirSync('/usr/lib').flatMap(dir =>
        ['webkit2gtk-4.1', 'webkitgtk-6.0'].map(api => `/usr/lib/${dir}/${api}/MiniBrowser`)).find(fs.existsSync);
    const session = await call('POST', '/session', {capabilities: {alwaysMatch: {
        'webkitgtk:browserOptions': {binary, args: ['--automation']}}}});
    const id = session.sessionId;
    const command = (method, address, body) => call(method, `/session/${id}${address}`, body);
    // A pointer's moves and presses, at whole pixels of the viewport.
    const pointer = (...steps) => command('POST', '/actions', {actions: [{type: 'pointer', id: 'mouse',
        parameters: {pointerType: 'mouse'}, actions: steps.flatMap(([x, y], i) => [
            {type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'},
            i === 0 ? {type: 'pointerDown', button: 0} : null,
            i === steps.length - 1 ? {type: 'pointerUp', button: 0} : null].filter(Boolean))}]});
    const keys = chord => {
        const parts = chord.split('+').map(key => KEYS[key] ?? key);
        return [...parts.map(value => ({type: 'keyDown', value})), ...parts.reverse().map(value => ({type: 'keyUp', value}))];
    };
    const page = {
        raw: null,
        complaints: null,  // WebDriver classic does not hear the console
        goto: url => command('POST', '/url', {url}).catch(() => {}),
        back: () => command('POST', '/back', {}).catch(() => {}),
        evaluate: (fn, ...args) => command('POST', '/execute/sync',
            {script: `return (${fn.toString()}).apply(null, arguments);`, args}),
        click: (x, y) => pointer([x, y]),
        drag: (fromX, fromY, toX, toY) => pointer([fromX, fromY], [toX, toY]),
        press: chord => command('POST', '/actions', {actions: [{type: 'key', id: 'keyboard', actions: keys(chord)}]}),
        type: text => command('POST', '/actions', {actions: [{type: 'key', id: 'keyboard',
            actions: [...text].flatMap(value => [{type: 'keyDown', value}, {type: 'keyUp', value}])}]}),
        async setViewport(width, height) {
            // The window's outer size, made to give the viewport asked for.
            await command('POST', '/window/rect', {width, height});
            const inner = await page.evaluate(() => [innerWidth, innerHeight]);
            await command('POST', '/window/rect', {width: 2 * width - inner[0], height: 2 * height - inner[1]});
        },
        async screenshot(file) {
            fs.writeFileSync(file, Buffer.from(await command('GET', '/screenshot'), 'base64'));
        },
        close: async () => {},
    };
    let opened = false;
    return {
        version: 'WebKitGTK ' + session.capabilities.browserVersion,
        async newPage() {
            // One window, as WebDriver classic drives one at a time.
            if (opened) throw new Error('one page at a time in WebKit');
            opened = true;
            await page.setViewport(400, 320);
            return page;
        },
        async close() {
            await command('DELETE', '').catch(() => {});
            stop(started);
        },
    };
}

// Ends what a WebKit start began, by the processes' ids.
function stop(started) {
    for (const child of started.processes) child.kill();
    if (started.directory) fs.rmSync(started.directory, {recursive: true, force: true});
}

// A start that fails part-way leaves nothing running behind it.
async function webkitBrowser(scheme, language) {
    const started = {processes: [], directory: null};
    try {
        return await startWebkit(scheme, language, started);
    } catch (error) {
        stop(started);
        throw error;
    }
}

export function launchEngine(engine, {scheme = 'light', language = 'en-US'} = {}) {
    return engine === 'webkit' ? webkitBrowser(scheme, language) : puppeteerBrowser(engine, scheme, language);
}

// Waits until fn, run in the page, is true; false if it is not in time.
export function waitFor(page, fn, seconds = 5, ...args) {
    return until(() => page.evaluate(fn, ...args).catch(() => false), seconds);
}
