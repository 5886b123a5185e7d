// The site's life beyond one visit, in headless Chromium, as users meet it
// (offline, it is site_e2e.mjs' in every engine, and its releases
// site_hosts.mjs'): back from another page, and resumed after being
// frozen; and served with the headers a host should send, by the
// project's server (scripts/web_server.py) and by nginx with the project's
// configuration: compressed, and refused inside another site's frame,
// where a host without them lets it show.
// Usage: site_life.mjs SITE_DIR
import {host, launch, nginx, published, serve} from './chromium.mjs';
import {waitFor, wrap} from './engines.mjs';
import {calculates, checker, click, RUNNING, value} from './site_user.mjs';

const [site] = process.argv.slice(2);
const check = checker();

// The registration's worker: whether one is installing, or one has been
// installed (waiting, or in charge) and none is installing.
const installing = () => navigator.serviceWorker.getRegistration().then(r => r?.installing != null);
const installed = () => navigator.serviceWorker.getRegistration()
    .then(r => r !== undefined && r.installing === null && (r.waiting ?? r.active) !== null);

// Away to another page of the site's origin on a first visit, while the
// worker is still keeping the site's files (the server holds one that the
// page never loads until the page is away), and back once it has kept
// them: the page comes back from the browser's back/forward cache. Then
// frozen and resumed.
async function pageLife() {
    let release;
    const held = new Promise(resolve => { release = resolve; });
    const server = await serve(site, {'other.html': '<!doctype html><title>Outra</title><p>Outra página</p>'}, {},
        {[published(site, 'raizes-512.png')]: held});
    const browser = await launch();
    try {
        const page = await browser.newPage();
        const user = wrap(page);
        const cdp = await page.target().createCDPSession();
        await cdp.send('Page.enable');
        let notKept = '';
        cdp.on('Page.backForwardCacheNotUsed', event => {
            notKept = event.notRestoredExplanations.map(why => `${why.type} ${why.reason}`).join(', ');
        });
        await page.goto(server.origin + '/');
        check(await calculates(user), 'the site calculates');
        await page.evaluate(() => addEventListener('pageshow', event => { window.restored = event.persisted; }));
        const wasInstalling = await waitFor(page, installing, 10);
        await page.goto(server.origin + '/other.html');
        release();
        const keptThen = await waitFor(page, installed, 10);
        await page.goBack();
        const restored = await page.evaluate(() => window.restored === true);
        const shown = await page.$(RUNNING) !== null && await value(user, 'Edit4') === '2';
        check(wasInstalling && keptThen && restored && shown, 'left while its worker keeps the files and back once ' +
            'it has, restored from the back/forward cache: the window is there with its roots (worker installing ' +
            `${wasInstalling}, then installed ${keptThen}; restored ${restored}${notKept && ` (not kept: ${notKept})`}` +
            `, shown ${shown})`);
        check(await calculates(user), 'and it calculates');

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
        release();
        await browser.close();
        server.close();
    }
}

// The site as a host with the headers serves it, and as one without.
async function hostHeaders(name, server) {
    const plain = await serve(site);
    const frame = origin => `<!doctype html><iframe src="${origin}/"></iframe>`;
    const other = await serve(site, {'plain.html': frame(plain.origin), 'host.html': frame(server.origin)});
    const browser = await launch();
    // How that page of another origin's, which frames the site, shows it:
    // 'shown' once the window runs in the frame; 'refused' where the browser
    // put its error page in place of a site that answered; else what failed.
    const framed = async name => {
        const page = await browser.newPage();
        let answered = 'no answer';
        page.on('response', response => {
            if (response.frame() !== page.mainFrame() && response.request().isNavigationRequest()) {
                answered = `HTTP ${response.status()}`;
            }
        });
        await page.goto(`${other.origin}/${name}`, {waitUntil: 'load'});
        const inside = page.frames().find(candidate => candidate !== page.mainFrame());
        let how = 'no frame';
        if (inside?.url().startsWith('chrome-error:')) {
            how = answered === 'HTTP 200' ? 'refused' : `not loaded (${answered})`;
        } else if (inside) {
            how = await inside.waitForSelector(RUNNING, {timeout: 10000})
                .then(() => 'shown', () => 'loaded, its window never running');
        }
        await page.close();
        return how;
    };
    try {
        const page = await browser.newPage();
        await page.goto(server.origin + '/');
        const compressed = await page.evaluate(() => performance.getEntriesByType('resource')
            .filter(entry => /raizes\.\w+\.js$/.test(entry.name))
            .every(entry => entry.encodedBodySize < entry.decodedBodySize / 2));
        check(await calculates(wrap(page)) && compressed,
            `served by ${name} with the headers a host should send, the site calculates, its script compressed`);
        const withoutHeaders = await framed('plain.html');
        check(withoutHeaders === 'shown',
            `served without them, as any static host does, it shows inside another site's frame: ${withoutHeaders}`);
        const withHeaders = await framed('host.html');
        check(withHeaders === 'refused',
            `served by ${name}, it refuses to show inside another site's frame: ${withHeaders}`);
    } finally {
        await browser.close();
        other.close();
        plain.close();
        await server.stop();
    }
}

await pageLife();
await hostHeaders('web_server.py', await host(site));
await hostHeaders('nginx', await nginx(site));
check.finish();
