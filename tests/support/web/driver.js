// The page's side of the tests' web window driver: finds the program's
// elements by their component names, reads them, and asks the test runner
// for real input, waiting (Asyncify) until Chromium has delivered it.
mergeInto(LibraryManager.library, {
    $VclTest: {
        form: null,
        result: new Uint8Array(0),
        shows: null,
        find: function (name) {
            const node = VclTest.form && VclTest.form.querySelector('[data-name="' + CSS.escape(name) + '"]');
            if (!node) throw new Error('no control ' + name);
            return node;
        },
        // UTF-8 to and from the program's memory, with no help from the
        // generated runtime, whose helpers differ between emscripten versions.
        name: function (pointer) {
            return new TextDecoder().decode(HEAPU8.subarray(pointer, HEAPU8.indexOf(0, pointer)));
        },
        // A result for the C++ side, which asks its length and then copies it.
        give: function (text) {
            VclTest.result = new TextEncoder().encode(String(text));
            return VclTest.result.length;
        },
    },

    vcl_test_result__deps: ['$VclTest'],
    vcl_test_result: function (buffer, size) {
        HEAPU8.set(VclTest.result.subarray(0, size - 1), buffer);
        HEAPU8[buffer + Math.min(VclTest.result.length, size - 1)] = 0;
    },

    vcl_test_find_form__deps: ['$VclTest'],
    vcl_test_find_form: function (name) {
        const wanted = VclTest.name(name);
        VclTest.form = Array.from(document.querySelectorAll('.vcl-form')).find(function (form) {
            return form.dataset.name === wanted && !form.hidden;
        }) || null;
        return VclTest.form !== null;
    },

    vcl_test_caption__deps: ['$VclTest'],
    vcl_test_caption: function () {
        return VclTest.give(VclTest.form.querySelector('h1').textContent);
    },

    // What the driver measures: left, top, width, height (a form: the place
    // the layer gave it, and its client area).
    vcl_test_place__deps: ['$VclTest'],
    vcl_test_place: function (name, place) {
        const form = VclTest.form.getBoundingClientRect();
        let values;
        if (!name) {
            values = [+VclTest.form.dataset.left, +VclTest.form.dataset.top, form.width, form.height];
        } else {
            const box = VclTest.find(VclTest.name(name)).getBoundingClientRect();
            values = [box.left - form.left, box.top - form.top, box.width, box.height];
        }
        // A box's fractional edge holds what is drawn up to it: sizes round up.
        for (let i = 0; i < 4; ++i) HEAP32[(place >> 2) + i] = i < 2 ? Math.round(values[i]) : Math.ceil(values[i]);
    },

    vcl_test_colour__deps: ['$VclTest'],
    vcl_test_colour: function () {
        const parts = getComputedStyle(VclTest.form).backgroundColor.match(/[\d.]+/g);
        return (parts[0] << 16) | (parts[1] << 8) | parts[2];
    },

    // The background and text colours the control is drawn in, as two 0xRRGGBB.
    vcl_test_colours__deps: ['$VclTest'],
    vcl_test_colours: function (name, rgb) {
        const style = getComputedStyle(VclTest.find(VclTest.name(name)));
        [style.backgroundColor, style.color].forEach(function (colour, i) {
            const parts = colour.match(/[\d.]+/g);
            HEAP32[(rgb >> 2) + i] = (parts[0] << 16) | (parts[1] << 8) | parts[2];
        });
    },

    vcl_test_has_icon: function () {
        return document.querySelector('link[rel~="icon"]') !== null;
    },

    vcl_test_resize__deps: ['$VclTest'],
    vcl_test_resize: function (width, height) {
        VclTest.form.style.width = width + 'px';
        VclTest.form.style.height = height + 'px';
    },

    vcl_test_close__deps: ['$VclTest'],
    vcl_test_close: function () {
        VclTest.form.dispatchEvent(new Event('vcl-close'));
    },

    vcl_test_visible__deps: ['$VclTest'],
    vcl_test_visible: function (name) {
        const node = VclTest.find(VclTest.name(name));
        return !node.hidden && node.getClientRects().length > 0;
    },

    vcl_test_text__deps: ['$VclTest'],
    vcl_test_text: function (name) {
        const node = VclTest.find(VclTest.name(name));
        return VclTest.give(node.tagName === 'INPUT' ? node.value : node.textContent);
    },

    // The font asked for, the first of its family; its size, bold and italic.
    vcl_test_font__deps: ['$VclTest'],
    vcl_test_font: function (name, numbers) {
        const style = getComputedStyle(VclTest.find(VclTest.name(name)));
        HEAP32[numbers >> 2] = parseFloat(style.fontSize);
        HEAP32[(numbers >> 2) + 1] = parseInt(style.fontWeight, 10) >= 600;
        HEAP32[(numbers >> 2) + 2] = style.fontStyle === 'italic';
        return VclTest.give(style.fontFamily.split(',')[0].replace(/['"]/g, '').trim());
    },

    // What the browser's accessibility tree would call it: its label, else its text.
    vcl_test_accessible_name__deps: ['$VclTest'],
    vcl_test_accessible_name: function (name) {
        const node = VclTest.find(VclTest.name(name));
        return VclTest.give(node.getAttribute('aria-label') || node.textContent);
    },

    vcl_test_caption_width__deps: ['$VclTest'],
    vcl_test_caption_width: function (name) {
        const node = VclTest.find(VclTest.name(name));
        const range = document.createRange();
        range.selectNodeContents(node);
        return Math.ceil(range.getBoundingClientRect().width);
    },

    vcl_test_middle__deps: ['$VclTest'],
    vcl_test_middle: function (name, point) {
        const box = VclTest.find(VclTest.name(name)).getBoundingClientRect();
        HEAP32[point >> 2] = Math.round(box.left + box.width / 2);
        HEAP32[(point >> 2) + 1] = Math.round(box.top + box.height / 2);
    },

    // How many clicks the page keeps for the program, which takes them once
    // its window shows.
    vcl_test_clicks_waiting__deps: ['$VclWeb'],
    vcl_test_clicks_waiting: function () {
        return VclWeb.keptClicks.length;
    },

    vcl_test_activate__deps: ['$VclTest'],
    vcl_test_activate: function (name) {
        VclTest.find(VclTest.name(name)).click();
    },

    vcl_test_focus__deps: ['$VclTest'],
    vcl_test_focus: function (name) {
        VclTest.find(VclTest.name(name)).focus();
    },

    vcl_test_focused__deps: ['$VclTest'],
    vcl_test_focused: function () {
        const node = document.activeElement;
        return VclTest.give(node && node.dataset && node.dataset.name ? node.dataset.name : '');
    },

    // Real input from the runner: ('click', x, y), ('press', key),
    // ('shift-press', key), ('type', text), ('replace', text).
    vcl_test_input__deps: ['$VclTest'],
    vcl_test_input: function (action, first, x, y) {
        return Asyncify.handleSleep(function (wakeUp) {
            const name = VclTest.name(action);
            const values = name === 'click' ? [x, y] : [VclTest.name(first)];
            globalThis.vclTestInput(name, ...values).then(function () { wakeUp(0); });
        });
    },

    // The open message box: its title, its text, and whether it tells of an error.
    vcl_test_message__deps: ['$VclTest'],
    vcl_test_message: function (part) {
        const box = document.querySelector('dialog.vcl-message[open]');
        if (!box) return -1;
        if (part === 0) return VclTest.give(box.querySelector('h2').textContent);
        if (part === 1) return VclTest.give(box.querySelector('p').textContent);
        if (part === 2) return box.classList.contains('vcl-error') ? 1 : 0;
        box.querySelector('button').click();
        return 0;
    },

    vcl_test_any_visible: function () {
        return Array.from(document.querySelectorAll('.vcl-form')).some(function (form) { return !form.hidden; });
    },

    // Counts each time a form of that name is shown, even one removed at once.
    vcl_test_count_shows__deps: ['$VclTest'],
    vcl_test_count_shows: function (name) {
        const wanted = VclTest.name(name);
        const shows = {count: 0};
        // A record gives the value before; the value after is the next record's
        // value before, or the value now.
        shows.take = function (records) {
            records.forEach(function (record, i) {
                const form = record.target;
                if (record.type !== 'attributes' || form.className !== 'vcl-form' || form.dataset.name !== wanted) {
                    for (const added of record.addedNodes) {
                        if (added.className === 'vcl-form' && added.dataset.name === wanted && !added.hidden) ++shows.count;
                    }
                    return;
                }
                const next = records.slice(i + 1).find(function (later) {
                    return later.type === 'attributes' && later.target === form;
                });
                const hiddenAfter = next ? next.oldValue !== null : form.hasAttribute('hidden');
                if (record.oldValue !== null && !hiddenAfter) ++shows.count;
            });
        };
        shows.observer = new MutationObserver(shows.take);
        shows.observer.observe(document.body, {subtree: true, childList: true, attributes: true,
            attributeFilter: ['hidden'], attributeOldValue: true});
        VclTest.shows = shows;
    },

    // The records not yet delivered are taken too: the program may not have waited since.
    vcl_test_shows_counted__deps: ['$VclTest'],
    vcl_test_shows_counted: function () {
        VclTest.shows.take(VclTest.shows.observer.takeRecords());
        return VclTest.shows.count;
    },

    // What the program has the page's live region say, from now on: each
    // text it is given comes as a node of its own.
    vcl_test_hear__deps: ['$VclTest'],
    vcl_test_hear: function () {
        VclTest.heard = [];
        VclTest.take = function (records) {
            for (const record of records) {
                if (record.target.id !== 'vcl-announcements') continue;
                for (const node of record.addedNodes) VclTest.heard.push(node.textContent);
            }
        };
        VclTest.hearing = new MutationObserver(VclTest.take);
        VclTest.hearing.observe(document.body, {subtree: true, childList: true});
    },

    vcl_test_heard__deps: ['$VclTest'],
    vcl_test_heard: function (index) {
        VclTest.take(VclTest.hearing.takeRecords());
        return index < VclTest.heard.length ? VclTest.give(VclTest.heard[index]) : -1;
    },

    vcl_test_exit: function (code) {
        globalThis.vclTestExit(code);
    },
});
