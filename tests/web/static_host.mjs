// A static host of the kinds the site meets, as a process of its own (so
// that ending it takes the site offline for real), started by hosting():
// folders at addresses of one origin, the headers given on every file, and
// optionally a host with clean addresses that redirects /index.html to its
// folder. A file whose name matches a pattern of delays is looked up and sent
// that many milliseconds late. A host that unpacks sends a compressed file
// (NAME.gz) as what it holds, compressed on the way, as some are set up to.
// The test moves an address to another folder by a message, as a publish does;
// the host tells the test each file it sends, by name. Given a port, it
// listens there: a host started again at the same origin.
import {fork} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.css': 'text/css', '.json': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png'};

function run({folders, headers = {}, redirectIndex = false, delays = {}, port = 0, unpacks = false}) {
    process.on('message', message => { folders[message.address] = message.folder; });
    // A host outlives no test: should the test end without stopping it
    // (killed, or a stop skipped), it would hold the test's output open.
    process.on('disconnect', () => process.exit());
    const server = http.createServer(async (request, response) => {
        const {pathname} = new URL(request.url, 'http://127.0.0.1');
        const address = Object.keys(folders).filter(a => pathname.startsWith(a)).sort((a, b) => b.length - a.length)[0];
        const name = address === undefined ? '' : pathname.slice(address.length) || 'index.html';
        if (redirectIndex && name === 'index.html' && pathname !== address) {
            response.writeHead(301, {Location: address, 'Cache-Control': 'no-cache'}).end();
            return;
        }
        if (address !== undefined) process.send({sent: name});
        const delay = Object.entries(delays).find(([pattern]) => new RegExp(pattern).test(name));
        if (delay) await new Promise(resolve => setTimeout(resolve, delay[1]));
        const file = address === undefined ? '' : path.join(folders[address], name);
        if (!/^[\w.-]+$/.test(name) || !fs.existsSync(file)) {
            response.writeHead(404, {'Cache-Control': 'no-cache'}).end();
            return;
        }
        const inside = unpacks && name.endsWith('.gz') ? name.replace(/(\.[0-9a-f]{16})?\.gz$/, '') : null;
        response.writeHead(200, {'Content-Type': TYPES[path.extname(inside ?? name)] || 'application/octet-stream',
            ...(inside === null ? {} : {'Content-Encoding': 'gzip'}), ...headers});
        response.end(fs.readFileSync(file));
    });
    server.keepAliveTimeout = 1000;
    server.listen(port, '127.0.0.1', () => process.send({port: server.address().port}));
}

// Starts a host of those options; resolves with its origin, move(address,
// folder), sent (the names of the files it sent, in order), onSend(fn), and
// stop(), which ends its process.
export function hosting(options) {
    const child = fork(fileURLToPath(import.meta.url), ['--host', JSON.stringify(options)], {stdio: 'inherit'});
    const ended = new Promise(resolve => child.once('exit', resolve));
    const sent = [];
    const listeners = [];
    return new Promise((resolve, reject) => {
        child.on('message', message => {
            if (message.sent) {
                sent.push(message.sent);
                listeners.forEach(listener => listener(message.sent));
            }
            if (message.port) {
                resolve({
                    origin: `http://127.0.0.1:${message.port}`,
                    move: (address, folder) => new Promise(done => child.send({address, folder}, done)),
                    sent,
                    onSend: listener => listeners.push(listener),
                    stop: () => { child.kill(); return ended; },
                });
            }
        });
        ended.then(code => reject(new Error(`the host ended with ${code}`)));
    });
}

if (process.argv[2] === '--host') run(JSON.parse(process.argv[3]));
