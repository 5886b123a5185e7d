// The site's life beyond one visit, in headless Chromium, as users meet it
// (offline, it is site_e2e.mjs' in every engine): updated to a new version
// by a host that lets the browser cache files; back from another page, and
// resumed after being frozen; and served with the headers a host should
// send (scripts/web_server.py): compressed, and refused inside another
// site's frame, where a host without them lets it show.
// Usage: site_life.mjs SITE_DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {host, launch, serve} from './chromium.mjs';
import {wrap} from './engines.mjs';
import {calculates, checker, click, RUNNING, value} from './site_user.mjs';

const [site] = process.argv.slice(2);
const check = checker();

// A second build of the site that differs from the first in every file the
// page runs, and so in the worker's digest, as a new release does.
function buildB(folder) {
    const b = fs.mkdtempSync(path.join(os.tmpdir(), 'raizes-site-b-'));
    fs.cpSync(folder, b, {recursive: true});
    const append = (name, bytes) => fs.appendFileSync(path.join(b, name), bytes);
    append('index.html', '<!-- B -->\n');
    append('raizes.css', '/* B */\n');
    append('raizes.js', '// B\n');
    append('raizes.wasm', Buffer.from([0, 3, 1, 0x62, 0x42]));  // a custom section "b"
    const digest = crypto.createHash('sha256');
    for (const name of fs.readdirSync(b).sort()) if (name !== 'sw.js') digest.update(fs.readFileSync(path.join(b, name)));
    const worker = path.join(b, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8')
        .replace(/PREFIX \+ '[0-9a-f]+'/, `PREFIX + '${digest.digest('hex').slice(0, 16)}'`));
    return b;
}

// Which version each of the page's files is, told by its size.
const PAGE_FILES = ['index.html', 'raizes.css', 'raizes.js', 'raizes.wasm'];
const cacheName = folder =>
    'raizes-' + fs.readFileSync(path.join(folder, 'sw.js'), 'utf8').match(/PREFIX \+ '([0-9a-f]+)'/)[1];
const sizes = folder => PAGE_FILES.map(name => fs.statSync(path.join(folder, name)).size);
// A file's entry is there once it has come whole, which for the wasm, that
// the program fetches, may be after the page's load event: each is waited
// for, for up to 10 s, and one that never comes is '?'.
async function versions(page, a, b) {
    const loaded = await page.waitForFunction(files => {
        const sizes = files.map(name => {
            const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
            const entry = name === 'index.html' ? entries[0] :
                entries.find(e => new URL(e.name).pathname.endsWith('/' + name));
            return entry ? entry.decodedBodySize : -1;
        });
        return sizes.every(size => size >= 0) && sizes;
    }, {timeout: 10000, polling: 50}, PAGE_FILES).then(handle => handle.jsonValue(), () => PAGE_FILES.map(() => -1));
    return loaded.map((size, i) => size === a[i] ? 'A' : size === b[i] ? 'B' : '?').join('');
}

async function update() {
    // A host whose files the browser may keep for ten minutes without asking.
    let folder = site;
    const server = await serve(() => folder, {},
        {'Cache-Control': 'max-age=600', 'Last-Modified': 'Tue, 22 Dec 2026 00:00:00 GMT'});
    const origin = server.origin;
    const b = buildB(site);
    const [sizesA, sizesB] = [sizes(site), sizes(b)];
    const browser = await launch();
    try {
        const page = await browser.newPage();
        const user = wrap(page);
        await page.goto(origin + '/');
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.evaluate(() => caches.open('another-app').then(cache => cache.put('/kept', new Response('kept'))));
        await page.reload();
        let opened = await versions(page, sizesA, sizesB);
        check(opened === 'AAAA', `A, kept by its worker, opens whole: ${opened}`);

        folder = b;
        await page.reload();
        opened = await versions(page, sizesA, sizesB);
        check(opened === 'AAAA', `B on the server: the page opened is still all A, at once from its cache: ${opened}`);
        const swapped = await page.waitForFunction(async (a, b) => {
            const names = await caches.keys();
            return names.includes(b) && !names.includes(a);
        }, {timeout: 15000, polling: 100}, cacheName(site), cacheName(b)).then(() => true, () => false);
        check(swapped, "B is fetched while A runs, and takes over from A's cache");
        check(await calculates(user) && await versions(page, sizesA, sizesB) === 'AAAA',
            'the open page goes on calculating with A');

        await page.reload();
        check(await versions(page, sizesA, sizesB) === 'BBBB' && await calculates(user),
            'the next load is all B, and calculates');
        const kept = await page.evaluate(() => caches.keys());
        check(kept.length === 2 && kept.includes('another-app'),
            `A's cache is gone, B's and another app's stay: ${kept.join(', ')}`);
    } finally {
        await browser.close();
        server.close();
        fs.rmSync(b, {recursive: true, force: true});
    }
}

// Away to another page of the site's origin and back; frozen and resumed.
async function pageLife() {
    const server = await serve(site, {'other.html': '<!doctype html><title>Outra</title><p>Outra página</p>'});
    const browser = await launch();
    try {
        const page = await browser.newPage();
        const user = wrap(page);
        await page.goto(server.origin + '/');
        check(await calculates(user), 'the site calculates');
        await page.evaluate(() => addEventListener('pageshow', event => { window.restored = event.persisted; }));
        await page.goto(server.origin + '/other.html');
        await page.goBack();
        const restored = await page.evaluate(() => window.restored === true);
        const shown = await page.$(RUNNING) !== null && await value(user, 'Edit4') === '2';
        check(restored && shown, 'back from another page, restored from the back/forward cache: ' +
            `the window is there with its roots (restored ${restored}, shown ${shown})`);
        check(await calculates(user), 'and it calculates');

        const cdp = await page.target().createCDPSession();
        const freezeAndResume = async () => {
            await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
            await cdp.send('Page.setWebLifecycleState', {state: 'active'});
        };
        await click(user, 'Button2');
        await freezeAndResume();
        check(await calculates(user), 'frozen and resumed, it answers clicks and keys');
        await click(user, 'Button3');
        await page.waitForSelector('dialog[open]');
        await freezeAndResume();
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.querySelector('dialog[open]'), {timeout: 5000}).catch(() => {});
        check(!await page.$('dialog[open]') && await calculates(user),
            'frozen and resumed with "Instruções" open, Enter closes it and the window calculates');
    } finally {
        await browser.close();
        server.close();
    }
}

// The site as a host with the headers serves it, and as one without.
async function hostHeaders() {
    const server = await host(site);
    const plain = await serve(site);
    const frame = origin => `<!doctype html><iframe src="${origin}/"></iframe>`;
    const other = await serve(site, {'plain.html': frame(plain.origin), 'host.html': frame(server.origin)});
    const browser = await launch();
    // Whether the window shows inside that page of another origin's, which frames the site.
    const framed = async name => {
        const page = await browser.newPage();
        await page.goto(`${other.origin}/${name}`);
        const inside = page.frames().find(candidate => candidate !== page.mainFrame());
        const shown = inside !== undefined && await inside.waitForSelector(RUNNING, {timeout: 5000})
            .then(() => true, () => false);
        await page.close();
        return shown;
    };
    try {
        const page = await browser.newPage();
        await page.goto(server.origin + '/');
        const compressed = await page.evaluate(() => performance.getEntriesByType('resource')
            .filter(entry => /raizes\.(js|wasm)$/.test(entry.name))
            .every(entry => entry.encodedBodySize < entry.decodedBodySize / 2));
        check(await calculates(wrap(page)) && compressed,
            'served with the headers a host should send, the site calculates, its code compressed');
        check(await framed('plain.html'),
            'served without them, as any static host does, it shows inside another site\'s frame');
        check(!await framed('host.html'), 'served with them, it refuses to show inside another site\'s frame');
    } finally {
        await browser.close();
        other.close();
        plain.close();
        await server.stop();
    }
}

await update();
await pageLife();
await hostHeaders();
check.finish();
