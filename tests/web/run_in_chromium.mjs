// Runs a test program built for the web in headless Chromium, as ctest runs
// a native one: run_in_chromium.mjs TEST.js [ARGUMENTS...]. It serves the
// test's folder on 127.0.0.1, opens a page with the program's style sheet
// that runs the test, prints what the test prints, and ends with the test's
// exit code. The test's driver asks it for real input (mouse, keys) through
// Chromium's DevTools protocol, which a page cannot make itself.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const [test, ...testArguments] = process.argv.slice(2);
if (!test) {
    console.error('usage: run_in_chromium.mjs TEST.js [ARGUMENTS...]');
    process.exit(2);
}
const folder = path.dirname(path.resolve(test));
const styleSheet = path.resolve(here, '../../app/web/raizes.css');

const page = `<!doctype html>
<html lang="pt-BR"><head><meta charset="utf-8"><title>test</title>
<link rel="icon" href="raizes.svg">
<link rel="stylesheet" href="raizes.css">
<script src="arguments.js"></script><script src="${path.basename(test)}"></script>
</head><body><main id="vcl-screen"></main></body></html>`;
const types = {'.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css', '.html': 'text/html',
    '.svg': 'image/svg+xml'};

const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://127.0.0.1').pathname);
    let body = null;
    if (name === '' || name === 'index.html') body = page;
    else if (name === 'arguments.js') body = `var Module = {arguments: ${JSON.stringify(testArguments)}};`;
    else if (name === 'raizes.css') body = fs.readFileSync(styleSheet);
    else if (name === 'raizes.svg') body = fs.readFileSync(path.resolve(here, '../../app/icon/raizes.svg'));
    else if (/^[\w.-]+\.(js|wasm)$/.test(name) && fs.existsSync(path.join(folder, name))) {
        body = fs.readFileSync(path.join(folder, name));
    }
    if (body === null) {
        response.writeHead(404).end();
        return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(name) || '.html'] || 'application/octet-stream'});
    response.end(body);
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));

// Debian's Chromium, or the one a setting names. As root it runs only
// without its sandbox; a user's tests keep it.
const chromium = process.env.RAIZES_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const flags = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-quic', '--disable-dev-shm-usage', '--font-render-hinting=none'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const profile = fs.mkdtempSync('/tmp/raizes-chromium-');
const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: flags, userDataDir: profile});
let code = 1;
try {
    const tab = await browser.newPage();
    await tab.setViewport({width: 800, height: 600});
    if (process.env.RAIZES_COLOR_SCHEME) {
        await tab.emulateMediaFeatures([{name: 'prefers-color-scheme', value: process.env.RAIZES_COLOR_SCHEME}]);
    }
    const ended = new Promise(resolve => {
        tab.exposeFunction('vclTestExit', resolve);
        tab.on('pageerror', error => {
            console.log('the page failed: ' + error.message);
            resolve(1);
        });
    });
    tab.on('console', message => console.log(message.text()));
    await tab.exposeFunction('vclTestInput', async (action, ...values) => {
        if (action === 'click') await tab.mouse.click(values[0], values[1]);
        else if (action === 'press') await tab.keyboard.press(values[0]);
        else if (action === 'shift-press') {
            await tab.keyboard.down('Shift');
            await tab.keyboard.press(values[0]);
            await tab.keyboard.up('Shift');
        } else if (action === 'type') await tab.keyboard.type(values[0]);
        else if (action === 'replace') {
            await tab.keyboard.down('Control');
            await tab.keyboard.press('KeyA');
            await tab.keyboard.up('Control');
            await tab.keyboard.press('Delete');
            await tab.keyboard.type(values[0]);
        }
        return 0;
    });
    await tab.goto(`http://127.0.0.1:${server.address().port}/`);
    const timeout = new Promise(resolve => setTimeout(() => {
        console.log('the test did not end within 300 seconds');
        resolve(1);
    }, 300000));
    code = await Promise.race([ended, timeout]);
} finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
}
process.exit(code);
