// An accessibility engine (axe-core) over the site in Chromium, in the
// light and dark schemes and with the system's colours forced, with a
// message box closed and open: no violation of WCAG 2.2 A and AA or of
// axe's best practices. The one known exception, named with its figure:
// the labels' black on the teal of the light scheme, 4.4:1 (AA asks 4.5),
// the window's look as it was designed; with more contrast asked for they
// are white, 4.8:1.
// Usage: site_axe.mjs SITE_DIR
import {createRequire} from 'node:module';
import {host, launch} from './chromium.mjs';
import {wrap} from './engines.mjs';
import {checker, click, RUNNING} from './site_user.mjs';

const [site] = process.argv.slice(2);
const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const check = checker();
const server = await host(site);
const browser = await launch();

const KNOWN = {rule: 'color-contrast', contrast: 4.4, labels: /^span\[data-name="Label\d"\]$/};

try {
    for (const scheme of ['light', 'dark', 'forced']) {
        for (const boxOpen of [false, true]) {
            const page = await browser.newPage();
            // The page's policy allows no injected script: lifted for this test alone.
            await page.setBypassCSP(true);
            await page.setViewport({width: 400, height: 320});
            const cdp = await page.target().createCDPSession();
            await cdp.send('Emulation.setEmulatedMedia', {features: [scheme === 'forced' ?
                {name: 'forced-colors', value: 'active'} : {name: 'prefers-color-scheme', value: scheme}]});
            await page.goto(server.origin + '/');
            await page.waitForSelector(RUNNING);
            if (boxOpen) {
                await click(wrap(page), 'Button3');
                await page.waitForSelector('dialog[open]');
            }
            await page.addScriptTag({path: axe});
            const violations = await page.evaluate(async () => (await window.axe.run(document, {
                runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice']},
            })).violations.map(violation => ({
                rule: violation.id,
                nodes: violation.nodes.map(node => ({
                    target: node.target.join(' '),
                    contrast: node.any.find(part => part.data?.contrastRatio)?.data.contrastRatio,
                })),
            })));
            const known = violation => violation.rule === KNOWN.rule && violation.nodes.every(node =>
                KNOWN.labels.test(node.target) && Math.abs(node.contrast - KNOWN.contrast) < 0.05);
            const unknown = violations.filter(violation => !(scheme === 'light' && known(violation)));
            const where = `${scheme}, ${boxOpen ? 'a message box open' : 'no box open'}`;
            check(unknown.length === 0, `${where}: no violation` +
                (unknown.length ? ': ' + JSON.stringify(unknown) : ''));
            const excepted = violations.find(known);
            if (excepted) {
                console.log(`  known: ${where}, the labels' contrast on the teal, ` +
                    excepted.nodes.map(node => node.contrast).join(', '));
            }
            await page.close();
        }
    }
} finally {
    await browser.close();
    await server.stop();
}
check.finish();
