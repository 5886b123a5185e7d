// What the web tests and the benchmark share: a static server on 127.0.0.1,
// the host's own server as a process, and Debian's headless Chromium with a
// profile of its own.
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.css': 'text/css', '.json': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png'};

// The name in a published site of one of its files, which carries the
// file's digest: raizes.wasm is raizes.0123456789abcdef.wasm.
export function published(site, name) {
    const extension = path.extname(name);
    const pattern = new RegExp(`^${path.basename(name, extension).replace(/[.-]/g, '\\$&')}\\.[0-9a-f]{16}\\${extension}$`);
    const found = fs.readdirSync(site).find(file => pattern.test(file));
    if (!found) throw new Error(`${site} has no ${name}`);
    return found;
}

// Serves the files of one folder by their names, as a static host does, and
// the pages given by name in place of files (a string or bytes); a bare
// address is index.html. The folder may be a function that says which it
// is now; headers go with every file; a file named in delays is sent that
// many milliseconds late, or once that promise has resolved. Resolves with
// the origin and a close().
export async function serve(folder, pages = {}, headers = {}, delays = {}) {
    const server = http.createServer(async (request, response) => {
        const name = path.basename(new URL(request.url, 'http://127.0.0.1').pathname) || 'index.html';
        const file = path.join(typeof folder === 'function' ? folder() : folder, name);
        let body = pages[name];
        if (body === undefined && /^[\w.-]+$/.test(name) && fs.existsSync(file)) body = fs.readFileSync(file);
        if (body === undefined) {
            response.writeHead(404).end();
            return;
        }
        const delay = delays[name];
        if (delay) await (typeof delay === 'number' ? new Promise(resolve => setTimeout(resolve, delay)) : delay);
        response.writeHead(200, {'Content-Type': types[path.extname(name)] || 'application/octet-stream', ...headers});
        response.end(body);
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close()};
}

// The site served as a host should serve it (scripts/web_server.py), as a
// process of its own that stop() ends for real. Resolves with the origin.
export async function host(folder) {
    const script = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../scripts/web_server.py');
    const child = spawn('python3', [script, folder], {stdio: ['ignore', 'pipe', 'ignore']});
    const ended = new Promise(resolve => child.once('exit', resolve));
    const origin = await new Promise((resolve, reject) => {
        child.stdout.once('data', data => resolve(data.toString().match(/http:\/\/[\d.:]+/)[0]));
        ended.then(code => reject(new Error(`web_server.py ended with ${code}`)));
    });
    return {origin, stop: () => { child.kill(); return ended; }};
}

export const freePort = () => new Promise(resolve => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
        const {port} = server.address();
        server.close(() => resolve(port));
    });
});

// Whether a server listens at that port on 127.0.0.1.
const listening = port => new Promise(resolve => {
    const socket = net.connect(port, '127.0.0.1', () => { socket.destroy(); resolve(true); });
    socket.on('error', () => resolve(false));
});

// The site served by Debian's nginx with the project's own configuration
// (app/web/nginx.conf) at a port of its own, from a prefix of its own, as
// this user: a process that stop() ends by its id. Resolves with the
// origin, and served(): each answer it has sent, as 'STATUS /PATH'.
export async function nginx(folder) {
    const prefix = fs.mkdtempSync(path.join(os.tmpdir(), 'raizes-nginx-'));
    const port = await freePort();
    const recipe = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../app/web/nginx.conf');
    fs.writeFileSync(path.join(prefix, 'site.conf'), fs.readFileSync(recipe, 'utf8')
        .replace(/listen 80;/, `listen 127.0.0.1:${port};`)
        .replace(/root \/var\/www\/raizes;/, `root ${path.resolve(folder)};`));
    const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
        .map(kind => `${kind}_temp_path ${prefix}/${kind};`).join(' ');
    fs.writeFileSync(path.join(prefix, 'nginx.conf'), `daemon off; pid ${prefix}/nginx.pid;
${process.getuid?.() === 0 ? 'user root root;' : ''}
events {}
http { log_format files '$status $uri'; access_log ${prefix}/access.log files; ${temp} include ${prefix}/site.conf; }
`);
    const child = spawn(process.env.RAIZES_NGINX || which('nginx') || '/usr/sbin/nginx',
        ['-p', prefix, '-c', path.join(prefix, 'nginx.conf'), '-e', path.join(prefix, 'error.log')],
        {stdio: 'inherit'});
    const ended = new Promise(resolve => child.once('exit', resolve));
    let exited = false;
    ended.then(() => { exited = true; });
    for (let i = 0; !await listening(port); ++i) {
        if (exited || i === 200) throw new Error(`nginx did not start: ${fs.readFileSync(path.join(prefix, 'error.log'), 'utf8')}`);
        await new Promise(resolve => setTimeout(resolve, 50));
    }
    return {
        origin: `http://127.0.0.1:${port}`,
        served: () => fs.readFileSync(path.join(prefix, 'access.log'), 'utf8').split('\n').filter(Boolean),
        async stop() {
            child.kill();
            await ended;
            fs.rmSync(prefix, {recursive: true, force: true});
        },
    };
}

// The full path of a command on PATH, or '' where there is none.
export function which(command) {
    try {
        return execFileSync('sh', ['-c', `command -v ${command}`]).toString().trim();
    } catch {
        return '';
    }
}

// Debian's Chromium, or the one RAIZES_CHROMIUM names, with no network of
// its own, and the settings given, as a user's profile holds them. As root
// it runs only without its sandbox; a user's keeps it. close() also removes
// its profile.
export async function launch(extraFlags = [], settings = {}) {
    const chromium = process.env.RAIZES_CHROMIUM || which('chromium');
    const flags = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--disable-quic', '--disable-dev-shm-usage', ...extraFlags];
    if (process.getuid?.() === 0) flags.push('--no-sandbox');
    const profile = fs.mkdtempSync('/tmp/raizes-chromium-');
    fs.mkdirSync(path.join(profile, 'Default'));
    fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(settings));
    // Its crash handler keeps its reports under the configuration folder: the
    // profile's, so that nothing is written into the user's.
    const env = {...process.env, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile};
    const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: flags, userDataDir: profile,
        env});
    const close = browser.close.bind(browser);
    browser.close = async () => {
        try {
            await close();
        } finally {
            fs.rmSync(profile, {recursive: true, force: true});
        }
    };
    return browser;
}
