// Runs a test program built for the web in headless Chromium, as ctest runs
// a native one: run_in_chromium.mjs TEST.js [ARGUMENTS...]. It serves the
// test's folder on 127.0.0.1, opens a page with the program's style sheet
// that runs the test, prints what the test prints, and ends with the test's
// exit code. The test's driver asks it for real input (mouse, keys) through
// Chromium's DevTools protocol, which a page cannot make itself.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, serve} from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [test, ...testArguments] = process.argv.slice(2);
if (!test) {
    console.error('usage: run_in_chromium.mjs TEST.js [ARGUMENTS...]');
    process.exit(2);
}
const folder = path.dirname(path.resolve(test));
// The site's style sheet but for the window's own rules: the page's, then the layer's.
const styleSheet = ['../../app/web/raizes.css', '../../vcl/web/controls.css']
    .map(style => fs.readFileSync(path.resolve(here, style), 'utf8')).join('\n');

const page = `<!doctype html>
<html lang="pt-BR"><head><meta charset="utf-8"><title>test</title>
<link rel="icon" href="raizes.svg">
<link rel="stylesheet" href="raizes.css">
<script src="arguments.js"></script><script src="${path.basename(test)}"></script>
</head><body><main id="vcl-screen"></main></body></html>`;
const server = await serve(folder, {
    'index.html': page,
    'arguments.js': `var Module = {arguments: ${JSON.stringify(testArguments)}};`,
    'raizes.css': styleSheet,
    'raizes.svg': fs.readFileSync(path.resolve(here, '../../app/icon/raizes.svg')),
});
const browser = await launch(['--font-render-hinting=none']);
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
    await tab.goto(server.origin + '/');
    const timeout = new Promise(resolve => setTimeout(() => {
        console.log('the test did not end within 300 seconds');
        resolve(1);
    }, 300000));
    code = await Promise.race([ended, timeout]);
} finally {
    await browser.close();
    server.close();
}
process.exit(code);
