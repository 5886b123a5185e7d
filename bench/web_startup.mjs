// Web start-up benchmark, in headless Chromium, as a user meets the page:
// the time from navigation to the painted window (the first paint with
// content, which the browser times by frames), and to the frame that shows
// the roots of 1, -3, 2, typed with real keys and asked for with a real
// click at that paint; on a first visit (a fresh browser context: no cache,
// no service worker) and on a repeat visit in the same context. The site
// is measured beside two floors with the same 13 controls at the same
// places: a static page with no script (for the paint) and a plain
// JavaScript page that does the same job in a few lines (for the answer),
// in interleaved rounds, under each condition: the CPU as it is, 4 and 6
// times slower, and a slow 4G network from a plain host (no compression, no
// caching headers) and from the project's server (scripts/web_server.py).
// Then the time from a click on "Calcula Raizes" to the next frame that
// shows the root, and the site's size.
// Usage: web_startup.mjs SITE_DIR [ROUNDS]   (default 31)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {host, launch, published, serve} from '../tests/web/chromium.mjs';
import {RUNNING} from '../tests/web/site_user.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 31);

const description = fs.readFileSync(path.join(here, '../ui/Unit1.form'), 'latin1');

// The controls of the form description: class, name, place and caption.
function controls() {
    const found = [];
    for (const block of description.split(/\n\s*object /).slice(1)) {
        const [, name, kind] = block.match(/^(\w+): (\w+)/);
        const number = key => Number((block.match(new RegExp(`\\n\\s*${key} = (-?\\d+)`)) || [0, 0])[1]);
        const quoted = (block.match(/\n\s*(?:Caption|Text) = ((?:'[^']*'|#\d+)+)/) || [0, ''])[1];
        const caption = quoted.replace(/'([^']*)'|#(\d+)/g, (_, plain, code) => plain ?? String.fromCharCode(code));
        found.push({kind, name, left: number('Left'), top: number('Top'), width: number('Width'),
            height: number('Height'), caption});
    }
    return found;
}

// The client area's size in the form description.
function clientSize() {
    const number = key => Number(description.match(new RegExp(`\\n\\s*${key} = (\\d+)`))[1]);
    return [number('ClientWidth'), number('ClientHeight')];
}

// The window as a page of its own, with the site's style sheet and one of
// its own that places the controls (the project's server allows no style
// in the page); with the plain page's script, which does the program's
// job, or none.
function floorPage(script) {
    const tag = {TLabel: 'span', TEdit: 'input', TButton: 'button'};
    const elements = controls().map(c => {
        const name = `data-name="${c.name}"${c.name === 'Edit1' ? ' autofocus' : ''}`;
        return c.kind === 'TEdit' ? `<input ${name} value="${c.caption}">` :
            `<${tag[c.kind]} ${name}>${c.caption}</${tag[c.kind]}>`;
    });
    return `<!doctype html><html lang="pt-BR"><head><meta charset="utf-8"><title>floor</title>
<link rel="stylesheet" href="${published(site, 'raizes.css')}"><link rel="stylesheet" href="floor.css">
${script ? `<script src="${script}"></script>` : ''}</head>
<body><main id="vcl-screen"><section class="vcl-form">${elements.join('')}</section></main></body></html>`;
}

function floorStyle() {
    const [width, height] = clientSize();
    return `.vcl-form { width: ${width}px; height: ${height}px; background: teal; }\n` + controls().map(c =>
        `[data-name="${c.name}"] { position: absolute; left: ${c.left}px; top: ${c.top}px; ` +
        `width: ${c.width}px; height: ${c.height}px; }`).join('\n');
}

// The plain page's program, run in its head as the site's early script
// is, so that it hears the first keys and clicks: boxes selected when
// focused, and the roots.
const plainScript = `
const box = name => document.querySelector('[data-name="' + name + '"]');
const format = new Intl.NumberFormat(navigator.language, {maximumSignificantDigits: 8, useGrouping: false});
document.addEventListener('focusin', event => { if (event.target.matches('input')) event.target.select(); });
document.addEventListener('click', event => {
    const name = event.target.closest('[data-name]')?.dataset.name;
    if (name === 'Button2') document.querySelectorAll('input').forEach(input => { input.value = ''; });
    if (name === 'Button3') alert('EQUAÇÕES DO 2º GRAU');
    if (name !== 'Button1') return;
    const [a, b, c] = ['Edit1', 'Edit2', 'Edit3'].map(name => Number.parseInt(box(name).value, 10));
    if ([a, b, c].some(Number.isNaN)) return alert('Digite números inteiros em A, B e C');
    if (a === 0) {
        alert('Equacao do 1º Grau -- Só existe uma raiz');
        box('Edit4').value = format.format(-c / b);
        box('Edit5').value = '';
        return;
    }
    const delta = b * b - 4 * a * c;
    if (delta < 0) return alert('Não existem raízes reais');
    box('Edit4').value = format.format((-b + Math.sqrt(delta)) / (2 * a));
    box('Edit5').value = format.format((-b - Math.sqrt(delta)) / (2 * a));
});
`;

// In the page, from its start: at the first paint with content, the
// binding is told where "Calcula Raizes" is; the harness then
// types and clicks, and the page resolves vclResult with the paint's time
// and the time of the first frame whose x' reads 2.
function probe() {
    window.vclResult = new Promise(resolve => {
        new PerformanceObserver(list => {
            const first = list.getEntriesByName('first-contentful-paint')[0];
            if (!first) return;
            const button = document.querySelector('[data-name="Button1"]');
            const root = document.querySelector('[data-name="Edit4"]');
            const box = button.getBoundingClientRect();
            window.vclPainted(JSON.stringify([box.x + box.width / 2, box.y + box.height / 2]));
            if (!window.vclAnswers) {
                resolve({painted: first.startTime});
                return;
            }
            const frame = () => requestAnimationFrame(now =>
                root.value === '2' ? resolve({painted: first.startTime, answered: now}) : frame());
            frame();
        }).observe({type: 'paint', buffered: true});
    });
}

// Chromium DevTools' "Slow 4G": 562.5 ms of latency, 1.44 Mbit/s down, 675 kbit/s up.
const SLOW_4G = {offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375};
const conditions = [
    {name: 'CPU ×1', cpu: 1, host: 'server'},
    {name: 'CPU ×4', cpu: 4, host: 'server'},
    {name: 'CPU ×6', cpu: 6, host: 'server'},
    {name: 'Slow 4G, plain host', cpu: 1, network: SLOW_4G, host: 'plain'},
    {name: 'Slow 4G, web_server.py', cpu: 1, network: SLOW_4G, host: 'server'},
];

// The site with the two floor pages beside it, served by both hosts.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'raizes-bench-'));
// Removed however the run ends, a failure's exception too.
process.on('exit', () => fs.rmSync(folder, {recursive: true, force: true}));
fs.cpSync(site, folder, {recursive: true});
fs.writeFileSync(path.join(folder, 'floor.css'), floorStyle());
fs.writeFileSync(path.join(folder, 'plain.js'), plainScript);
fs.writeFileSync(path.join(folder, 'static.html'), floorPage(''));
fs.writeFileSync(path.join(folder, 'plain.html'), floorPage('plain.js'));
const hosts = {server: await host(folder), plain: await serve(folder)};

const browser = await launch();

// One visit's times: the page's paint, and its answer to real keys and a click.
async function visit(page, address, answers) {
    const painted = new Promise(resolve => { page.vclOnPaint = resolve; });
    const loading = page.goto(address, {waitUntil: 'load', timeout: 60000});
    const [x, y] = JSON.parse(await painted);
    if (answers) {
        await page.keyboard.type('1');
        await page.keyboard.press('Tab');
        await page.keyboard.type('-3');
        await page.keyboard.press('Tab');
        await page.keyboard.type('2');
        await page.mouse.click(x, y);
    }
    // A page that never answers is a fault to see, not a time to wait out.
    const result = await page.evaluate(() => Promise.race([window.vclResult,
        new Promise(resolve => setTimeout(() => resolve(null), 20000))]));
    await loading;
    if (result === null) {
        const boxes = await page.evaluate(() => [...document.querySelectorAll('input')].map(box => box.value));
        throw new Error(`${address} did not answer: its boxes read ${JSON.stringify(boxes)}`);
    }
    return result;
}

const times = {};  // condition -> series -> [ms by round]
for (const condition of conditions) {
    const series = times[condition.name] = {};
    const note = (name, round, value) => { (series[name] ||= [])[round] = value; };
    for (let round = 0; round < rounds; ++round) {
        for (const [kind, address] of [['site', '/'], ['static', '/static.html'], ['plain', '/plain.html']]) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            const cdp = await page.target().createCDPSession();
            await cdp.send('Emulation.setCPUThrottlingRate', {rate: condition.cpu});
            if (condition.network) {
                await cdp.send('Network.enable');
                await cdp.send('Network.emulateNetworkConditions', condition.network);
            }
            const answers = kind !== 'static';
            await page.exposeFunction('vclPainted', where => page.vclOnPaint(where));
            await page.evaluateOnNewDocument(`window.vclAnswers = ${answers}; (${probe.toString()})();`);
            for (const when of ['first', 'repeat']) {
                const {painted, answered} = await visit(page, hosts[condition.host].origin + address, answers);
                note(`${kind} ${when} paint`, round, painted);
                if (answers) note(`${kind} ${when} answer`, round, answered);
                // The site's worker in charge before the repeat visit, as after a first visit that a user lingers on.
                if (kind === 'site' && when === 'first') {
                    await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), {timeout: 30000});
                }
            }
            await context.close();
        }
    }
}

// A click to the next frame with the root, on one page.
const page = await browser.newPage();
await page.goto(hosts.server.origin + '/');
await page.waitForSelector(RUNNING);
const middle = async name => {
    const box = await (await page.$(`[data-name="${name}"]`)).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
};
const type = async (name, text) => {
    await page.mouse.click(...await middle(name));
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(text);
};
// 1·x² + 0·x - k² = 0, with k from 2 to 9 in turn: each root is drawn anew.
await type('Edit1', '1');
await type('Edit2', '0');
const clicks = [];
for (let i = 0; i < 100; ++i) {
    const k = 2 + i % 8;
    await type('Edit3', String(-k * k));
    await page.evaluate(() => {
        const button = document.querySelector('[data-name="Button1"]');
        const root = document.querySelector('[data-name="Edit4"]');
        const before = root.value;
        window.vclRepaint = new Promise(resolve => {
            button.addEventListener('click', () => {
                const start = performance.now();
                const frame = () => requestAnimationFrame(now => root.value !== before ? resolve(now - start) : frame());
                frame();
            }, {capture: true, once: true});
        });
    });
    await page.mouse.click(...await middle('Button1'));
    clicks.push(await page.evaluate(() => window.vclRepaint));
}
await browser.close();
hosts.plain.close();
await hosts.server.stop();

const sorted = list => [...list].sort((a, b) => a - b);
const quantile = (list, q) => sorted(list)[Math.floor(q * (list.length - 1) + 0.5)];
const spread = list => `${quantile(list, 0.5).toFixed(0)} [${quantile(list, 0.25).toFixed(0)}–` +
    `${quantile(list, 0.75).toFixed(0)}]`;
// The median, with its quartiles, of the round-by-round ratios of two series.
const ratio = (a, b) => {
    const ratios = a.map((value, i) => value / b[i]);
    return `${quantile(ratios, 0.5).toFixed(2)} [${quantile(ratios, 0.25).toFixed(2)}–${quantile(ratios, 0.75).toFixed(2)}]`;
};
console.log(`${rounds} rounds; ms from navigation, median [quartiles]; ratios are medians of each round's`);
for (const [name, series] of Object.entries(times)) {
    console.log(`\n${name}`);
    for (const when of ['first', 'repeat']) {
        console.log(`  ${when.padEnd(6)} paint: site ${spread(series[`site ${when} paint`])}, static ` +
            `${spread(series[`static ${when} paint`])}, ratio ${ratio(series[`site ${when} paint`],
                series[`static ${when} paint`])}`);
        console.log(`  ${when.padEnd(6)} answer: site ${spread(series[`site ${when} answer`])}, plain page ` +
            `${spread(series[`plain ${when} answer`])}, ratio ${ratio(series[`site ${when} answer`],
                series[`plain ${when} answer`])}`);
    }
}
// What a visit fetches: every file but the plain copy of one that comes
// compressed (NAME.gz), which a host sends as it is.
const files = new Map(fs.readdirSync(site).map(name => [name, fs.readFileSync(path.join(site, name))]));
const held = [...files].filter(([name]) => name.endsWith('.gz')).map(([, bytes]) => zlib.gunzipSync(bytes));
const fetched = [...files].filter(([, bytes]) => !held.some(inside => inside.equals(bytes)));
const total = compress => fetched.reduce((sum, [name, bytes]) =>
    sum + (name.endsWith('.gz') ? bytes : compress(bytes)).length, 0) / 1024;
console.log(`\nwhat a visit fetches of the site: ${total(bytes => bytes).toFixed(0)} KB, ` +
    `${total(bytes => zlib.gzipSync(bytes, {level: 9})).toFixed(0)} KB from a host that compresses with gzip, ` +
    `${total(bytes => zlib.brotliCompressSync(bytes)).toFixed(0)} KB with brotli`);
console.log(`click to the frame with the root, 100 clicks: median ${quantile(clicks, 0.5).toFixed(1)} ms, ` +
    `max ${Math.max(...clicks).toFixed(1)} ms`);
