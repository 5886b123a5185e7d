// The site on the hosts users publish it to, in one browser engine, across
// releases: a host that lets the browser keep files for ten minutes; one
// with clean addresses, which redirects index.html to its folder; hosts
// that compress nothing, that unpack compressed files and that refuse them; two
// copies in two folders of one origin; a publish seen half done, and one
// overtaken by the next; and, in Chromium, a second tab loading on a slow
// device while the first takes the new release over; and nginx with the
// project's configuration, published to. Each release is the
// build's own files with a mark in the page, its style sheet and its
// script, published as the build publishes them. The offline steps end the
// host's process.
// Usage: site_hosts.mjs chromium|firefox|webkit FILES_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';
import {publish} from '../../app/web/publish.mjs';
import {nginx} from './chromium.mjs';
import {launchEngine, waitFor} from './engines.mjs';
import {calculates, checker} from './site_user.mjs';
import {hosting} from './static_host.mjs';

const [engine, filesDir] = process.argv.slice(2);
const check = checker(`${engine}: `);
const here = path.dirname(fileURLToPath(import.meta.url));
const workspace = fs.mkdtempSync(path.join(os.tmpdir(), 'raizes-releases-'));
// Removed however the test ends, a failure's exception too.
process.on('exit', () => fs.rmSync(workspace, {recursive: true, force: true}));

// A release of the site, marked: its folder, its mark and its worker's cache's name in a folder.
function release(mark) {
    const files = path.join(workspace, `${mark}-files`);
    fs.cpSync(filesDir, files, {recursive: true});
    const edit = (name, change) => fs.writeFileSync(path.join(files, name), change(fs.readFileSync(path.join(files, name))));
    edit('index.html', page => page.toString().replace('<head>', `<head>\n<meta name="raizes-release" content="${mark}">`));
    edit('raizes.css', style => `${style}\n:root { --raizes-release: "${mark}"; }\n`);
    edit('raizes.js', script => `${script}\nself.raizesRelease = '${mark}';\n`);
    edit('raizes.wasm', wasm => Buffer.concat([wasm, Buffer.from([0, 3, 1, 0x6d, mark.charCodeAt(0)])]));  // section "m"
    edit('raizes.wasm.gz', () => zlib.gzipSync(fs.readFileSync(path.join(files, 'raizes.wasm'))));
    const folder = path.join(workspace, mark);
    const version = publish(files, path.join(here, '../../app/web/sw.js.in'), folder);
    return {mark, folder, files: fs.readdirSync(folder), cache: address => `raizes ${address} ${version}`};
}
const [A, B, C] = ['A', 'B', 'C'].map(release);

// The releases of what the page runs: its page, style sheet, script, and
// program (the wasm it loaded, compressed), as 'AAAA'; '?' for one not (yet) loaded.
async function running(page) {
    const loaded = await waitFor(page, () => performance.getEntriesByType('resource')
        .some(entry => entry.name.endsWith('.gz')), 10);
    const [html, style, script, wasm] = await page.evaluate(() => [
        document.querySelector('meta[name="raizes-release"]')?.content,
        getComputedStyle(document.documentElement).getPropertyValue('--raizes-release').trim().replace(/"/g, ''),
        self.raizesRelease,
        performance.getEntriesByType('resource').map(entry => entry.name).find(name => name.endsWith('.gz')),
    ]);
    const program = loaded ? [A, B, C].find(r => r.files.includes(path.basename(new URL(wasm).pathname)))?.mark : '?';
    return [html, style, script, program].map(mark => mark || '?').join('');
}

// Opened at that address and run whole as one release, calculating.
async function opens(page, address, mark, what) {
    await page.goto(address);
    const ok = await calculates(page);
    const runs = await running(page);
    check(ok && runs === mark.repeat(4), `${what}: ${address} opens whole as ${mark} and calculates (${runs})`);
}

// Its worker in charge of the page, which a reload gives.
async function kept(page, address) {
    await page.goto(address);
    await waitFor(page, () => navigator.serviceWorker.ready.then(() => true), 10);
    await page.goto(address);
    return waitFor(page, () => navigator.serviceWorker.controller !== null, 10);
}

const cacheNames = page => page.evaluate(() => caches.keys());
const hasCache = (page, name) => waitFor(page, name => caches.keys().then(names => names.includes(name)), 20, name);
// The worker's registration settled: one version in charge, none installing or waiting.
const settled = page => waitFor(page, () => navigator.serviceWorker.getRegistration()
    .then(r => r !== undefined && r.active !== null && r.installing === null && r.waiting === null), 20);

// A browser of the engine and its page on a server already started, for
// one row; the server is stopped afterwards, whatever the row did to it.
async function served(server, body) {
    const browser = await launchEngine(engine);
    try {
        await body(await browser.newPage(), browser, server);
    } finally {
        // Closing a browser that has ended may fail: its host stops all the same.
        try {
            await browser.close();
        } finally {
            await server.stop();
        }
    }
}

// A row on a host of static_host.mjs, which the row may end and start
// again at the same origin. WebKit's browser now and then ends under a
// loaded machine, and its driver then answers "invalid session id": the
// row runs once more, whole, in a new browser on a new host, and says so.
async function row(options, body) {
    for (let attempt = 1; ; ++attempt) {
        let host = await hosting(options);
        try {
            await served({
                origin: host.origin,
                move: (address, folder) => host.move(address, folder),
                onSend: listener => host.onSend(listener),
                stop: () => host.stop(),
                async restart(changes) {
                    host = await hosting({...options, ...changes, port: Number(new URL(host.origin).port)});
                },
            }, body);
            return;
        } catch (error) {
            if (engine !== 'webkit' || attempt > 1 || !/invalid session id/.test(error.message)) throw error;
            console.log(`${engine}: the browser ended during the row (${error.message}); it runs again in a new one`);
        }
    }
}

// A host that lets the browser keep every file ten minutes without asking:
// each release is fetched whole past that, and never mixed with the one
// before, as the same names of both would be.
await row({folders: {'/': A.folder}, headers: {'Cache-Control': 'max-age=600'}}, async (page, browser, host) => {
    const origin = host.origin + '/';
    check(await kept(page, origin), 'A is kept by its worker');
    await page.evaluate(() => caches.open('another-app').then(cache => cache.put('/kept', new Response('kept'))));
    await opens(page, origin, 'A', 'kept');
    let current = A;
    for (const next of [B, C]) {
        await host.move('/', next.folder);
        await opens(page, origin, current.mark, `${next.mark} on the host, the page opened is still ${current.mark}`);
        check(await hasCache(page, next.cache('/')) && await settled(page),
            `${next.mark} is fetched whole while ${current.mark} runs, and takes over`);
        await opens(page, origin, next.mark, `${next.mark} in charge, the next load`);
        current = next;
    }
    const names = (await cacheNames(page)).sort();
    check(names.join() === [B.cache('/'), C.cache('/'), 'another-app'].sort().join(),
        `C's cache, B's before it and another app's stay; A's is gone: ${names.join(', ')}`);
});

// A host with clean addresses: /index.html is redirected to the folder.
await row({folders: {'/': A.folder}, redirectIndex: true}, async (page, browser, host) => {
    const origin = host.origin;
    check(await kept(page, origin + '/'), 'on a host that redirects index.html, A is kept');
    await opens(page, origin + '/index.html', 'A', 'online');
    await host.stop();
    for (const address of ['/', '/index.html', '/?q=1']) await opens(page, origin + address, 'A', 'its host ended');
});

// The program's code crosses the network compressed, from a host that
// compresses nothing, and its plain copy not at all; from one that unpacks
// compressed files on the way; and from one that refuses them, as it is.
// Kept by the worker from the first two, it opens with the host ended.
await row({folders: {'/': A.folder}}, async (page, browser, host) => {
    const sent = [];
    host.onSend(name => sent.push(name));
    const isKept = await kept(page, host.origin + '/');
    const compressedOnly = sent.some(name => name.endsWith('.gz')) && !sent.some(name => name.endsWith('.wasm'));
    check(isKept && compressedOnly,
        `from a plain host, only the compressed code is fetched${compressedOnly ? '' : `: ${sent}`}`);
    await host.stop();
    await opens(page, host.origin + '/', 'A', 'from a plain host, ended');
});
await row({folders: {'/': A.folder}, unpacks: true}, async (page, browser, host) => {
    check(await kept(page, host.origin + '/'), 'from a host that unpacks the compressed code, A is kept');
    await host.stop();
    await opens(page, host.origin + '/', 'A', 'from a host that unpacked the code, ended');
});
const refused = path.join(workspace, 'refused');
fs.cpSync(A.folder, refused, {recursive: true});
fs.rmSync(path.join(refused, A.files.find(name => name.endsWith('.gz'))));
await row({folders: {'/': refused}}, async (page, browser, host) => {
    await opens(page, host.origin + '/', 'A', 'from a host that refuses the compressed code');
});

// Two copies in two folders of one origin, each of its own release.
await row({folders: {'/raizes/': A.folder, '/raizes-beta/': B.folder}}, async (page, browser, host) => {
    const origin = host.origin;
    check(await kept(page, origin + '/raizes/') && await kept(page, origin + '/raizes-beta/') &&
        await hasCache(page, A.cache('/raizes/')) && await hasCache(page, B.cache('/raizes-beta/')),
    'two copies on one origin, /raizes/ (A) and /raizes-beta/ (B), are kept each by its worker');
    await host.stop();
    await opens(page, origin + '/raizes/', 'A', 'its host ended');
    await opens(page, origin + '/raizes-beta/', 'B', 'its host ended');
});

// Half a publish: B's page and worker on the host, over A's files, the
// rest of B still to come. A goes on, online and off, and B is kept once
// the host has all of it.
const half = path.join(workspace, 'half');
fs.cpSync(A.folder, half, {recursive: true});
for (const name of ['index.html', 'sw.js']) fs.copyFileSync(path.join(B.folder, name), path.join(half, name));
await row({folders: {'/': A.folder}}, async (page, browser, host) => {
    const origin = host.origin + '/';
    check(await kept(page, origin), 'A is kept');
    await host.move('/', half);
    for (let visit = 1; visit <= 3; ++visit) await opens(page, origin, 'A', `half of B published, visit ${visit}`);
    check(!(await cacheNames(page)).includes(B.cache('/')), 'half of B is never kept');
    await host.stop();
    await opens(page, origin, 'A', 'half of B published, its host ended');
    await host.restart({folders: {'/': B.folder}});
    await opens(page, origin, 'A', 'all of B published');
    check(await hasCache(page, B.cache('/')) && await settled(page), 'all of B published, B is kept');
    await opens(page, origin, 'B', 'B kept');
});

// A publish of C while B is being fetched: the host has C from B's first
// file on, so B's fetch finds C's page and no B files.
await row({folders: {'/': A.folder}, delays: {'': 300}}, async (page, browser, host) => {
    const origin = host.origin + '/';
    check(await kept(page, origin), 'A is kept');
    let moved = false;
    const overtaken = new Promise(resolve => host.onSend(name => {
        if (!moved && name !== 'sw.js' && B.files.includes(name) && !A.files.includes(name)) {
            moved = true;
            host.move('/', C.folder).then(resolve);
        }
    }));
    await host.move('/', B.folder);
    await opens(page, origin, 'A', 'B on the host and then C while B is fetched');
    await Promise.race([overtaken, new Promise(resolve => setTimeout(resolve, 10000))]);
    check(moved && await settled(page) && !(await cacheNames(page)).includes(B.cache('/')),
        'B, overtaken by C, is never kept');
    await opens(page, origin, 'A', 'C on the host, the page opened');
    check(await hasCache(page, C.cache('/')) && await settled(page), 'C is fetched whole, and takes over');
    await opens(page, origin, 'C', 'C kept');
});

// nginx with the project's configuration, published to as one publishes
// to a server: the new release's files copied in, its page and worker last.
{
    // A published an hour ago: nginx tells a file's versions by its size and time, to the second.
    const root = path.join(workspace, 'nginx-root');
    fs.cpSync(A.folder, root, {recursive: true});
    const hourAgo = new Date(Date.now() - 3600e3);
    for (const name of A.files) fs.utimesSync(path.join(root, name), hourAgo, hourAgo);
    await served(await nginx(root), async (page, browser, server) => {
        const origin = server.origin + '/';
        check(await kept(page, origin), 'from nginx, A is kept');
        const last = ['index.html', 'manifest.json', 'sw.js'];
        for (const name of [...B.files.filter(name => !last.includes(name)), ...last]) {
            fs.copyFileSync(path.join(B.folder, name), path.join(root, name));
        }
        await opens(page, origin, 'A', 'from nginx, B published, the page opened');
        check(await hasCache(page, B.cache('/')) && await settled(page), 'from nginx, B is fetched whole and takes over');
        await opens(page, origin, 'B', 'from nginx, B in charge');
        await server.stop();
        await opens(page, origin, 'B', 'nginx ended');
    });
}

// A first visit, from nginx: the worker keeps the site from what the page
// has fetched, and no file crosses the network twice. (WebKit's worker has
// an HTTP cache apart from its pages', and fetches every file again.)
if (engine !== 'webkit') {
    await served(await nginx(A.folder), async (page, browser, server) => {
        await page.goto(server.origin + '/');
        const whole = await calculates(page) && await hasCache(page, A.cache('/'));
        const sent = server.served().filter(line => line.startsWith('200 '));
        const twice = sent.filter((line, i) => sent.indexOf(line) !== i);
        check(whole && twice.length === 0, `a first visit from nginx keeps A, each file sent once` +
            (twice.length ? `; sent twice: ${twice.join(', ')}` : ''));
    });
}

// On a slow device (Chromium's CPU at 1/20) a second tab opens while the
// first takes B over: it runs one release whole, as it loaded it.
if (engine === 'chromium') {
    await row({folders: {'/': A.folder}}, async (first, browser, host) => {
        const origin = host.origin + '/';
        check(await kept(first, origin), 'A is kept');
        await host.move('/', B.folder);
        const second = await browser.newPage();
        const cdp = await second.raw.target().createCDPSession();
        await cdp.send('Emulation.setCPUThrottlingRate', {rate: 20});
        await second.raw.evaluateOnNewDocument(() => navigator.serviceWorker.addEventListener('controllerchange',
            () => { self.tookOver = true; }));
        // The first tab open with A when B is published; as the second
        // loads, the first asks for news, as the browser does, and tells B
        // to take over once it is installed, as the page does.
        await first.goto(origin);
        await Promise.all([second.goto(origin), first.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            await registration.update();
            const worker = registration.installing || registration.waiting;
            if (!worker) return;
            if (worker.state !== 'installed') {
                await new Promise(resolve => worker.addEventListener('statechange',
                    () => worker.state !== 'installing' && resolve()));
            }
            worker.postMessage('take-over');
        })]);
        const runs = await running(second);
        const tookOver = await second.evaluate(() => self.tookOver === true);
        await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
        // On a busy machine B may be in charge only after the second tab has loaded: the line says which.
        check((runs === 'AAAA' || runs === 'BBBB') && await calculates(second),
            `a second tab loading at CPU/20 while the first's take-over puts B in charge runs one release: ${runs}` +
            (tookOver ? ' (B took over while it loaded)' : ' (B took over only after it loaded)'));
        await settled(first);
        await opens(first, origin, 'B', 'B in charge');
    });
}

check.finish();
