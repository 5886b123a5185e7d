// What the site's tests do as a user does, in any engine (engines.mjs'
// pages): real clicks in the middle of a control and real keys, read back
// from the page; and the tally of checks.
import {waitFor} from './engines.mjs';

export function checker(prefix = '') {
    const failures = [];
    let passed = 0;
    const check = (condition, what) => {
        console.log((condition ? 'ok: ' : 'FAIL: ') + prefix + what);
        if (condition) ++passed;
        else failures.push(what);
    };
    check.finish = () => {
        console.log(`${passed} passed, ${failures.length} failed`);
        process.exit(failures.length === 0 ? 0 : 1);
    };
    return check;
}

// The middle of a control, in the viewport, as a pointer reaches it.
export const middle = (page, name) => page.evaluate(name => {
    const box = document.querySelector(`[data-name="${name}"]`).getBoundingClientRect();
    return [box.x + box.width / 2, box.y + box.height / 2];
}, name);

export async function click(page, name) {
    const [x, y] = await middle(page, name);
    await page.click(x, y);
}

export async function type(page, name, text) {
    await click(page, name);
    await page.press('Control+a');
    await page.press('Delete');
    await page.type(text);
}

export const value = (page, name) => page.evaluate(name => document.querySelector(`[data-name="${name}"]`).value, name);

export async function solve(page, a, b, c) {
    await type(page, 'Edit1', a);
    await type(page, 'Edit2', b);
    await type(page, 'Edit3', c);
    await click(page, 'Button1');
}

// The program's window, once the program runs: the page's own copy of it is busy until then.
export const RUNNING = '.vcl-form:not([hidden]):not([aria-busy])';

// Whether the program's window shows within ten seconds.
export const windowShown = page => waitFor(page, running => document.querySelector(running) !== null, 10, RUNNING);

// The window is there and answers: 1, -3, 2 gives 2 and 1.
export async function calculates(page) {
    if (!await windowShown(page)) return false;
    await solve(page, '1', '-3', '2');
    // The program answers when it next runs, which on a busy machine may be after the click returns.
    return waitFor(page, () => document.querySelector('[data-name="Edit4"]').value === '2' &&
        document.querySelector('[data-name="Edit5"]').value === '1');
}
