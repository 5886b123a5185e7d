// Writes the site as a host serves it: each of the program's files under a
// name that carries its content's digest (raizes.0123456789abcdef.wasm),
// and the files that name it written to name it so, so that no cache can
// ever hand a page one version's file for another's. The page, the
// service worker and the manifest keep their names, which users and
// browsers know them by. The worker, from its template, gets the list of
// every file with the SHA-256 of its bytes, which it checks what it keeps
// against, the SHA-256 of what each compressed file (NAME.gz) holds, and
// the version's digest.
// Usage: node publish.mjs FILES_DIR WORKER_TEMPLATE SITE_DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const FIXED = new Set(['index.html', 'manifest.json']);
const TEXT = new Set(['.html', '.js', '.css', '.json', '.svg']);
const sha256 = bytes => crypto.createHash('sha256').update(bytes).digest('hex');

// Every file of the folder, named by digest in turn: a file is named once
// the files it names (quoted, as "name" or 'name') are, and names them by
// their new names. Resolves with the site's files: name -> bytes.
export function digestNamed(folder) {
    const files = new Map(fs.readdirSync(folder).sort().map(name => [name, fs.readFileSync(path.join(folder, name))]));
    const quoted = name => new RegExp(`(["'])${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}\\1`, 'g');
    const references = name => TEXT.has(path.extname(name)) ?
        [...files.keys()].filter(other => other !== name && quoted(other).test(files.get(name).toString('utf8'))) : [];
    const renamed = new Map();
    const site = new Map();
    while (renamed.size < files.size) {
        const ready = [...files.keys()].filter(name => !renamed.has(name) && references(name).every(r => renamed.has(r)));
        if (ready.length === 0) throw new Error(`files that name each other: ${[...files.keys()].join(', ')}`);
        for (const name of ready) {
            let bytes = files.get(name);
            const named = references(name);
            if (named.length > 0) {
                let text = bytes.toString('utf8');
                for (const other of named) text = text.replace(quoted(other), `$1${renamed.get(other)}$1`);
                bytes = Buffer.from(text, 'utf8');
            }
            const extension = path.extname(name);
            const digestName = FIXED.has(name) ? name :
                `${path.basename(name, extension)}.${sha256(bytes).slice(0, 16)}${extension}`;
            renamed.set(name, digestName);
            site.set(digestName, bytes);
        }
    }
    return site;
}

// The site of the files in FILES_DIR, written into SITE_DIR, which holds nothing else afterwards.
export function publish(filesDir, template, siteDir) {
    const site = digestNamed(filesDir);
    const list = [...site.keys()].sort().map(name => `'${name}': '${sha256(site.get(name))}'`);
    const unpacked = [...site.keys()].filter(name => name.endsWith('.gz')).sort()
        .map(name => `'${name}': '${sha256(zlib.gunzipSync(site.get(name)))}'`);
    const version = sha256(list.join('\n')).slice(0, 16);
    // The worker without the lines of its comments, which its users would only download.
    site.set('sw.js', Buffer.from(fs.readFileSync(template, 'utf8').replace(/^\s*\/\/.*\n/gm, '')
        .replace('@RAIZES_SITE_DIGEST@', version).replace('@RAIZES_SITE_FILES@', list.join(',\n    '))
        .replace('@RAIZES_SITE_UNPACKED@', unpacked.join(',\n    '))));
    fs.rmSync(siteDir, {recursive: true, force: true});
    fs.mkdirSync(siteDir, {recursive: true});
    for (const [name, bytes] of site) fs.writeFileSync(path.join(siteDir, name), bytes);
    return version;
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
    const [filesDir, template, siteDir] = process.argv.slice(2);
    publish(filesDir, template, siteDir);
}
