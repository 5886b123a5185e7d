// Writes a program's first window into its page when the site is built, so
// that the page shows it as soon as a static page would, before the
// program has loaded: the program itself runs here, in a small stand-in
// for the page, until it waits for its first event; its elements then go
// into the page, and the styles it gave them into the style sheet, once
// for a light and once for a dark colour scheme. In the browser the program
// takes those elements over (toolkit.js).
// Usage: node prerender.mjs PROGRAM.js PAGE_IN PAGE_OUT STYLE_OUT STYLE_IN...
// PAGE_IN holds <!-- window --> where the window goes; STYLE_OUT is the
// STYLE_INs, one after another, and the window's rules.
import fs from 'node:fs';
import vm from 'node:vm';

const [program, pageIn, pageOut, styleOut, ...stylesIn] = process.argv.slice(2);

// The system colours of a light and a dark scheme, near enough to every
// engine's for the program to choose as it would there, and each a little
// apart from the others: a colour the program chose that is one of them is
// written as its keyword, which each engine gives its own colour, as the
// program will once it runs.
const schemes = {
    light: {Canvas: '255, 255, 254', Field: '255, 255, 253', ButtonFace: '239, 239, 239', CanvasText: '0, 0, 1',
        ButtonText: '0, 0, 2', FieldText: '0, 0, 3'},
    dark: {Canvas: '18, 18, 18', Field: '59, 59, 59', ButtonFace: '107, 107, 107', CanvasText: '255, 255, 254',
        ButtonText: '255, 255, 253', FieldText: '255, 255, 252'},
};
const keyword = (colours, value) =>
    Object.keys(colours).find(name => `rgb(${colours[name]})` === value) ?? value;

const escape = text => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
const kebab = name => name.replace(/[A-Z]/g, letter => '-' + letter.toLowerCase());

class Element {
    constructor(document, tag) {
        Object.assign(this, {ownerDocument: document, tagName: tag.toUpperCase(), children: [], parentNode: null,
            attributes: new Map(), style: {}, dataset: {}, text: '', hidden: false, className: '', id: ''});
    }
    setAttribute(name, value) { this.attributes.set(name, String(value)); }
    removeAttribute(name) { this.attributes.delete(name); }
    hasAttribute(name) { return this.attributes.has(name); }
    appendChild(child) {
        child.remove();
        child.parentNode = this;
        this.children.push(child);
        return child;
    }
    append(...children) { children.forEach(child => this.appendChild(child)); }
    remove() {
        if (!this.parentNode) return;
        this.parentNode.children.splice(this.parentNode.children.indexOf(this), 1);
        this.parentNode = null;
    }
    contains(node) {
        for (; node; node = node.parentNode) if (node === this) return true;
        return false;
    }
    get isConnected() { return this.ownerDocument.documentElement.contains(this); }
    set textContent(text) {
        this.children = [];
        this.text = String(text);
    }
    get textContent() { return this.text + this.children.map(child => child.textContent).join(''); }
    find(test) {
        if (test(this)) return this;
        for (const child of this.children) {
            const found = child.find(test);
            if (found) return found;
        }
        return null;
    }
    querySelector(tag) { return this.children.map(child => child.find(node => node.tagName === tag.toUpperCase()))
        .find(Boolean) ?? null; }
    addEventListener() {}
    focus() { this.ownerDocument.activeElement = this; }
    setSelectionRange() {}
    showModal() { throw new Error('the program showed a message box before its window'); }
}

// The program run in a page of its own, with the system colours of a scheme,
// until it waits: the page then.
async function run(colours) {
    const document = {
        createElement: tag => new Element(document, tag),
        getElementById: id => document.documentElement.find(node => node.id === id),
        addEventListener() {},
        removeEventListener() {},
        title: '',
    };
    document.documentElement = new Element(document, 'html');
    document.body = document.documentElement.appendChild(new Element(document, 'body'));
    const screen = document.body.appendChild(new Element(document, 'main'));
    screen.id = 'vcl-screen';
    document.activeElement = document.body;
    Object.assign(document.documentElement, {clientWidth: 1280, clientHeight: 800});
    let failure = null;
    const page = {
        document,
        navigator: {language: 'pt-BR'},
        location: {href: 'https://localhost/'},
        addEventListener() {},
        removeEventListener() {},
        matchMedia: () => ({matches: false, addEventListener() {}}),
        getComputedStyle: node => ({color: `rgb(${colours[node.style.color] ?? '0, 0, 0'})`}),
        requestAnimationFrame() {},
        setTimeout, clearTimeout, TextDecoder, TextEncoder, Intl, WebAssembly, console,
        // The module from the file, by the one hook that every emscripten
        // calls (later ones no longer read a wasmBinary given in Module).
        Module: {instantiateWasm(imports, receive) {
            WebAssembly.instantiate(fs.readFileSync(program.replace(/\.js$/, '.wasm')), imports)
                .then(result => receive(result.instance), error => { failure = error; });
            return {};
        }, onAbort: what => { failure = new Error(`the program stopped: ${what}`); }},
    };
    page.window = page.self = page;
    vm.runInNewContext(fs.readFileSync(program, 'utf8'), page, {filename: program});
    for (let tries = 0; !page.VclWeb?.wakeUp; ++tries) {
        if (failure) throw failure;
        if (tries === 5000) throw new Error('the program did not wait for an event within 5 seconds');
        await new Promise(resolve => setTimeout(resolve, 1));
    }
    return page;
}

// Each node of the program's by its number, with its style; the rest as it is.
function html(node, numbers) {
    const number = numbers.get(node);
    const attributes = [];
    if (number !== undefined) attributes.push(['id', `vcl-node-${number}`]);
    else if (node.id) attributes.push(['id', node.id]);
    if (node.className) attributes.push(['class', node.className]);
    // Busy until the program has it, for screen readers and for whoever waits for the program.
    if (node.className === 'vcl-form') attributes.push(['aria-busy', 'true']);
    for (const [name, value] of node.attributes) attributes.push([name, value]);
    for (const [name, value] of Object.entries(node.dataset)) attributes.push([`data-${kebab(name)}`, value]);
    for (const name of ['type', 'name', 'autocomplete']) if (node[name]) attributes.push([name, node[name]]);
    if (node.tabIndex !== undefined) attributes.push(['tabindex', node.tabIndex]);
    if (node.spellcheck === false) attributes.push(['spellcheck', 'false']);
    if (node.tagName === 'INPUT') attributes.push(['value', node.value ?? '']);
    if (node.ownerDocument.activeElement === node) attributes.push(['autofocus', '']);
    const opening = `<${node.tagName.toLowerCase()}` +
        attributes.map(([name, value]) => value === '' && name === 'autofocus' ? ` ${name}` :
            ` ${name}="${escape(value)}"`).join('') + (node.hidden ? ' hidden' : '') + '>';
    if (node.tagName === 'INPUT') return opening;
    return opening + escape(node.text) + node.children.map(child => html(child, numbers)).join('') +
        `</${node.tagName.toLowerCase()}>`;
}

const declarations = (style, colours) => Object.entries(style).filter(([, value]) => value !== '')
    .map(([name, value]) => `${kebab(name)}: ${/color$/i.test(name) ? keyword(colours, value) : value}`);

const light = await run(schemes.light);
const dark = await run(schemes.dark);
const numbers = new Map(light.VclWeb.nodes.map((node, number) => [node, number]));
numbers.delete(null);
const windowHtml = light.document.getElementById('vcl-screen').children.map(node => html(node, numbers)).join('\n') +
    '\n' + light.document.body.children.filter(node => node.id !== 'vcl-screen')
    .map(node => html(node, numbers)).join('\n');

let rules = '\n';
let darkRules = '';
light.VclWeb.nodes.forEach((node, number) => {
    if (!node) return;
    const own = declarations(node.style, schemes.light);
    rules += `#vcl-node-${number} { ${own.join('; ')} }\n`;
    const differing = declarations(dark.VclWeb.nodes[number].style, schemes.dark).filter(line => !own.includes(line));
    if (differing.length > 0) darkRules += `    #vcl-node-${number} { ${differing.join('; ')} }\n`;
});
if (darkRules) rules += `@media (prefers-color-scheme: dark) {\n${darkRules}}\n`;

const template = fs.readFileSync(pageIn, 'utf8');
if (!template.includes('<!-- window -->')) throw new Error(`${pageIn} has no <!-- window --> for the window`);
fs.writeFileSync(pageOut, template.replace('<!-- window -->', windowHtml));
// The style sheet without its comments and indentation, which a host that
// compresses nothing would send on the page's way to its first frame; then
// the program's first window, as it draws it, until it runs.
const compact = style => style.replace(/\/\*[\s\S]*?\*\//g, '').replace(/^\s+/gm, '');
fs.writeFileSync(styleOut, compact(stylesIn.map(style => fs.readFileSync(style, 'utf8')).join('\n')) + rules);
