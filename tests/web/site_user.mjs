// What the site's tests do as a user does: real clicks in the middle of a
// control and real keys, read back from the page; and the tally of checks.
export function checker() {
    const failures = [];
    let passed = 0;
    const check = (condition, what) => {
        console.log((condition ? 'ok: ' : 'FAIL: ') + what);
        if (condition) ++passed;
        else failures.push(what);
    };
    check.finish = () => {
        console.log(`${passed} passed, ${failures.length} failed`);
        process.exit(failures.length === 0 ? 0 : 1);
    };
    return check;
}

const middle = async (page, name) => {
    const box = await (await page.$(`[data-name="${name}"]`)).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
};

export async function click(page, name) {
    const [x, y] = await middle(page, name);
    await page.mouse.click(x, y);
}

export async function type(page, name, text) {
    await click(page, name);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.press('Delete');
    await page.keyboard.type(text);
}

export const value = (page, name) => page.$eval(`[data-name="${name}"]`, node => node.value);

export async function solve(page, a, b, c) {
    await type(page, 'Edit1', a);
    await type(page, 'Edit2', b);
    await type(page, 'Edit3', c);
    await click(page, 'Button1');
}

// The window is there and answers: 1, -3, 2 gives 2 and 1.
export async function calculates(page) {
    if (!await page.waitForSelector('.vcl-form:not([hidden])', {timeout: 10000}).catch(() => null)) return false;
    await solve(page, '1', '-3', '2');
    return await value(page, 'Edit4') === '2' && await value(page, 'Edit5') === '1';
}
