// Web start-up benchmark, in headless Chromium: the time from navigation to
// the painted window (the first paint with content), for the site beside a static page with the same 13
// controls at the same places and no script (the floor), in interleaved
// rounds, each in a fresh browser context (no cache, no service worker);
// then the time from a click on "Calcula Raizes" to the next frame that
// shows the root. Usage: web_startup.mjs SITE_DIR [ROUNDS]   (default 31)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, published, serve} from '../tests/web/chromium.mjs';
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

function staticPage() {
    const [width, height] = clientSize();
    const tag = {TLabel: 'span', TEdit: 'input', TButton: 'button'};
    const elements = controls().map(c => {
        const style = `position:absolute;left:${c.left}px;top:${c.top}px;width:${c.width}px;height:${c.height}px`;
        return c.kind === 'TEdit' ? `<input style="${style}" value="${c.caption}">` :
            `<${tag[c.kind]} style="${style}">${c.caption}</${tag[c.kind]}>`;
    });
    return `<!doctype html><html lang="pt-BR"><head><meta charset="utf-8"><title>static</title>
<link rel="stylesheet" href="${published(site, 'raizes.css')}"></head><body><main id="vcl-screen">
<section class="vcl-form" style="width:${width}px;height:${height}px;background:teal">${elements.join('')}</section>
</main></body></html>`;
}

const server = await serve(site, {'static.html': staticPage()});
const origin = server.origin;

// Resolves, in the page, with the time of its first paint with content
// (the frame that shows the window, as nothing else in either page paints)
// and, on the site, the time of the first frame that shows the roots of
// 1, -3, 2 typed and asked for at that paint: the window answers.
const probe = () => new Promise(resolve => {
    new PerformanceObserver(list => {
        const first = list.getEntriesByName('first-contentful-paint')[0];
        if (!first) return;
        const control = name => document.querySelector(`[data-name="${name}"]`);
        if (!control('Button1')) {
            resolve({painted: first.startTime});
            return;
        }
        ['1', '-3', '2'].forEach((text, i) => { control(`Edit${i + 1}`).value = text; });
        control('Button1').click();
        const frame = () => requestAnimationFrame(now =>
            control('Edit4').value === '2' ? resolve({painted: first.startTime, answered: now}) : frame());
        frame();
    }).observe({type: 'paint', buffered: true});
});

// A first visit in a fresh context, then a repeat visit in the same one.
const browser = await launch();
const times = {};
const note = (name, value) => value !== undefined && (times[name] ||= []).push(value);
for (let round = 0; round < rounds; ++round) {
    for (const [kind, url] of [['site', '/'], ['static', '/static.html']]) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.evaluateOnNewDocument(`window.vclProbe = (${probe.toString()})();`);
        for (const visit of ['first', 'repeat']) {
            await page.goto(origin + url, {waitUntil: 'domcontentloaded'});
            const {painted, answered} = await page.evaluate(() => window.vclProbe);
            note(`${kind} ${visit} paint`, painted);
            note(`${kind} ${visit} answer`, answered);
        }
        await context.close();
    }
}

// A click to the next frame with the root, on one page.
const page = await browser.newPage();
await page.goto(origin + '/');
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
server.close();

const median = list => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const bytes = fs.readdirSync(site).reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
const zipped = fs.readdirSync(site).reduce((sum, name) =>
    sum + execFileSync('gzip', ['-9c', path.join(site, name)], {maxBuffer: 1 << 24}).length, 0);
console.log('from navigation        median ms   min ms   max ms');
for (const [name, list] of Object.entries(times)) {
    console.log(`${name.padEnd(22)} ${median(list).toFixed(1).padStart(9)} ${Math.min(...list).toFixed(1).padStart(8)} ` +
        `${Math.max(...list).toFixed(1).padStart(8)}`);
}
const floor = median(times['static first paint']);
for (const visit of ['first', 'repeat']) {
    console.log(`${visit} visit, against the static page's first paint: paint ` +
        `${(median(times[`site ${visit} paint`]) / floor).toFixed(2)}, answer ` +
        `${(median(times[`site ${visit} answer`]) / floor).toFixed(2)} (${rounds} rounds)`);
}
console.log(`the site's files: ${(bytes / 1024).toFixed(0)} KB, ${(zipped / 1024).toFixed(0)} KB gzip-compressed`);
console.log(`click to the frame with the root, 100 clicks: median ${median(clicks).toFixed(1)} ms, ` +
    `max ${Math.max(...clicks).toFixed(1)} ms`);
