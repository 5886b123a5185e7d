// The browser's side of the layer's web backend: the page's elements behind
// forms and controls, and the queue of events that the program's one event
// loop takes them from. Every DOM event the program hears is queued here by
// the number of its handler; the program runs it when it next waits, so no
// handler ever runs inside another.
//
// A page may come with the program's window already in it, written when
// the site was built (prerender.mjs): each element is known by the number
// it is to have, as vcl-node-NUMBER, and the program takes it over instead
// of making a new one. Until then the boxes take typing as the program's
// do, and the clicks on its buttons are kept (early.js) and answered once
// it runs.

mergeInto(LibraryManager.library, {
    $VclWeb: {
        nodes: [null],  // by number; 0 is none
        systemColours: {},  // by keyword, until the scheme changes
        queue: [],
        wakeUp: null,

        push: function (handler) {
            if (VclWeb.wakeUp) {
                const wakeUp = VclWeb.wakeUp;
                VclWeb.wakeUp = null;
                wakeUp(handler);
            } else {
                VclWeb.queue.push(handler);
            }
        },
        add: function (node) {
            VclWeb.nodes.push(node);
            return VclWeb.nodes.length - 1;
        },
        // The page's own element for the next node, of that class, if it was
        // written into the page; it is the program's from now on, so the
        // rules that drew it until the program ran no longer apply.
        prerendered: function (className) {
            const node = document.getElementById('vcl-node-' + VclWeb.nodes.length);
            if (!node || node.className !== className) return null;
            node.removeAttribute('id');
            return node;
        },
        // What a control's element does, unless its kind says otherwise.
        control: {
            takeOver: function () {},
            attach: function (node, form) { form.appendChild(node); },
            // Its place in its form's client area; one that grows takes its
            // size as the least it has.
            place: function (node, left, top, width, height, grows) {
                node.style.left = left + 'px';
                node.style.top = top + 'px';
                node.style[grows ? 'minWidth' : 'width'] = width + 'px';
                node.style[grows ? 'minHeight' : 'height'] = height + 'px';
            },
            shown: function () {},
            setText: function (node, text) { if (node.textContent !== text) node.textContent = text; },
            text: function (node) { return node.textContent; },
        },
        // Each kind of element the program makes, by its class: how it is
        // made where the page does not have it already; and, where they
        // differ from a control's, how it is taken over (given its
        // handlers), put on the page, placed and shown, and how its text is
        // written and read.
        kinds: {
            'vcl-form': {
                make: function () {
                    const node = document.createElement('section');
                    node.hidden = true;
                    // Its caption is the page's heading, for screen readers; the page's title shows it.
                    const heading = document.createElement('h1');
                    heading.className = 'vcl-unseen';
                    heading.id = 'vcl-form-' + VclWeb.nodes.length;
                    node.appendChild(heading);
                    node.setAttribute('aria-labelledby', heading.id);
                    return node;
                },
                takeOver: function (node, handler) {
                    node.vclHeading = node.querySelector('h1');
                    node.addEventListener('vcl-close', function () { VclWeb.push(handler); });
                    VclWeb.trapTab(node);
                    VclWeb.announcements();
                    addEventListener('resize', function () { VclWeb.fit(node); });
                },
                attach: function (node) { (document.getElementById('vcl-screen') || document.body).appendChild(node); },
                // Its place on the screen is kept for fitting it to the page.
                place: function (node, left, top, width, height) {
                    node.dataset.left = left;
                    node.dataset.top = top;
                    node.style.width = width + 'px';
                    node.style.height = height + 'px';
                    VclWeb.fit(node);
                },
                // A form that shows has the focus at its first tab stop, as on the desktop.
                shown: function (node) {
                    const stops = node.vclStops || [];
                    if (!node.contains(document.activeElement) && stops.length > 0) stops[0].focus();
                    VclWeb.takenOver(node);
                },
                setText: function (node, text) {
                    if (node.vclHeading.textContent !== text) node.vclHeading.textContent = text;
                    if (document.title !== text) document.title = text;
                },
                text: function (node) { return node.vclHeading.textContent; },
            },
            'vcl-edit': {
                make: function () {
                    const node = document.createElement('input');
                    node.type = 'text';
                    node.spellcheck = false;
                    node.autocomplete = 'off';
                    node.tabIndex = -1;
                    return node;
                },
                takeOver: function (node) { VclWeb.box(node); },
                setText: function (node, text) {
                    // What was typed into the page's window before the program ran stays.
                    if (VclWeb.clicks && node.value !== node.defaultValue) return;
                    if (node.value === text) return;
                    node.value = text;
                    node.setSelectionRange(0, 0);  // a long text shows its start
                },
                text: function (node) { return node.value; },
            },
            'vcl-label': {
                make: function () { return document.createElement('span'); },
                // A label grows to the right and down to fit its caption.
                place: function (node, left, top, width, height) {
                    VclWeb.control.place(node, left, top, width, height, true);
                },
            },
            'vcl-button': {
                make: function () {
                    const node = document.createElement('button');
                    node.type = 'button';
                    node.tabIndex = -1;
                    return node;
                },
                takeOver: function (node, handler) {
                    node.addEventListener('click', function () { VclWeb.click(handler); });
                    node.vclHandler = handler;
                },
            },
        },
        // On the page's window before the program runs: early.js has its
        // boxes and Tab behave as the program's until the program has it
        // (each element gets the program's own handlers as it is taken
        // over); the clicks on its buttons that early.js kept are the
        // program's to answer.
        early: function () {
            VclWeb.hearSeparator();
            addEventListener('resize', function () { VclWeb.room = null; });
            const form = document.getElementById('vcl-node-1');
            if (!form || form.className !== 'vcl-form') return;
            VclWeb.clicks = typeof vclEarly === 'object' ? vclEarly.clicks : [];
            VclWeb.fit(form);
        },
        // The program has its window, busy no longer: the clicks kept are its
        // to answer now.
        takenOver: function (form) {
            form.removeAttribute('aria-busy');
            if (typeof vclEarly === 'object') vclEarly.over = true;
            // Those made before the program had their buttons come first, in turn.
            const early = (VclWeb.clicks || []).map(function (button) { return button.vclHandler; });
            VclWeb.keptClicks = early.filter(Boolean).concat(VclWeb.keptClicks);
            VclWeb.clicks = null;
            VclWeb.shown = true;
            VclWeb.releaseClicks();
        },
        // A box reached from the keyboard is ready to be typed over, as on the
        // desktop; a press puts the caret where it is, and ends wherever it is
        // released, in the box or not.
        box: function (node) {
            if (node.vclBox) return;
            node.vclBox = true;
            node.addEventListener('focus', function () {
                if (!node.vclPointerDown) node.select();
            });
            node.addEventListener('pointerdown', function () {
                node.vclPointerDown = true;
                const released = function () {
                    node.vclPointerDown = false;
                    removeEventListener('pointerup', released, true);
                    removeEventListener('pointercancel', released, true);
                };
                addEventListener('pointerup', released, true);
                addEventListener('pointercancel', released, true);
            });
            node.addEventListener('blur', function () { node.vclPointerDown = false; });
            // Back from the back/forward cache the box holds what it held:
            // WebKit then resets a box whose autocomplete is off (off, so
            // that no browser offers its own past entries for it) to its
            // default text, which is made its text as the page is left.
            addEventListener('pagehide', function () { node.defaultValue = node.value; });
        },
        // Tab goes round the form's controls, as in a window, rather than out to the browser.
        trapTab: function (node) {
            if (node.vclTrapsTab) return;
            node.vclTrapsTab = true;
            node.addEventListener('keydown', function (event) {
                const stops = node.vclStops || [];
                if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey || stops.length === 0) return;
                const from = event.shiftKey ? stops[0] : stops[stops.length - 1];
                if (document.activeElement !== from) return;
                event.preventDefault();
                (event.shiftKey ? stops[stops.length - 1] : stops[0]).focus();
            });
        },
        // The separator from the worker that numbers.js started, as soon as
        // it says; the program hears it then, if it asked before.
        hearSeparator: function () {
            const worker = vclSeparatorWorker;
            if (!worker) return;
            worker.onmessage = function (event) {
                worker.terminate();
                if (VclWeb.decimal !== undefined) return;
                VclWeb.decimal = VclWeb.separatorCode(event.data);
                const handler = VclWeb.separatorHandler;
                VclWeb.separatorHandler = 0;
                if (handler) VclWeb.push(handler);
            };
        },
        // The separator now: without the worker's word, the page reads it
        // itself, which takes the browser some 10 to 20 ms the first time.
        decimalSeparator: function () {
            if (VclWeb.decimal === undefined) VclWeb.decimal = VclWeb.separatorCode(vclReadSeparator());
            return VclWeb.decimal;
        },
        // The program's character for the separator: a point for one it cannot write.
        separatorCode: function (separator) {
            return separator.length === 1 && separator.charCodeAt(0) < 256 ? separator.charCodeAt(0) : 46;
        },
        // The handlers of the clicks on buttons, kept from before the program
        // ran: answered in turn once the window shows.
        keptClicks: [],
        click: function (handler) {
            VclWeb.keptClicks.push(handler);
            VclWeb.releaseClicks();
        },
        releaseClicks: function () {
            if (!VclWeb.shown) return;
            const kept = VclWeb.keptClicks;
            VclWeb.keptClicks = [];
            kept.forEach(VclWeb.push);
        },
        // The live region, there before anything is said in it, as screen readers need.
        announcements: function () {
            let region = document.getElementById('vcl-announcements');
            if (!region) {
                region = document.createElement('div');
                region.id = 'vcl-announcements';
                region.className = 'vcl-unseen';
                region.setAttribute('aria-live', 'polite');
                document.body.appendChild(region);
            }
            return region;
        },
        // Texts to and from the program's memory, with no help from the
        // generated runtime, whose helpers differ between emscripten versions;
        // a decoder is made once, as making one costs more than a short text.
        decoders: {},
        decoder: function (encoding) {
            return VclWeb.decoders[encoding] || (VclWeb.decoders[encoding] = new TextDecoder(encoding));
        },
        text: function (pointer, length) {
            return VclWeb.decoder('utf-16le').decode(HEAPU8.subarray(pointer, pointer + length * 2));
        },
        writeText: function (text, pointer, length) {
            for (let i = 0; i < length && i < text.length; ++i) HEAPU16[(pointer >> 1) + i] = text.charCodeAt(i);
        },
        // A text of ASCII or UTF-8 bytes ending with a zero byte.
        bytes: function (pointer) {
            return VclWeb.decoder('utf-8').decode(HEAPU8.subarray(pointer, HEAPU8.indexOf(0, pointer)));
        },
        // On a viewport narrower than a form and a margin, or on a phone (a
        // coarse pointer), where its text would be under 12 px, the form is
        // drawn larger or smaller as a whole, to the viewport's width (and no
        // higher than the viewport), its layout unchanged. On a desktop it
        // is drawn exactly at its size. The viewport's size is kept until it
        // is resized: reading it lays the page out, which in the middle of
        // the program's start it would only do again.
        room: null,
        fit: function (form) {
            const margin = 8;
            // The page's own window has its size from the style sheet, until the program sets it.
            const size = form.style.width ? form.style : getComputedStyle(form);
            const width = parseFloat(size.width) + 2 * margin, height = parseFloat(size.height) + 2 * margin;
            const viewport = document.documentElement;
            VclWeb.room = VclWeb.room || [viewport.clientWidth, viewport.clientHeight];
            const [room, roomHeight] = VclWeb.room;
            let scale = 1;
            if (room < width) {
                scale = room / width;
            } else if (matchMedia('(pointer: coarse)').matches) {
                scale = Math.max(1, Math.min(room / width, roomHeight / height));
            }
            form.style.zoom = scale === 1 ? '' : String(scale);
        },
        // The fonts the descriptions name, then faces with their metrics.
        fontFamily: function (name) {
            const fallbacks = {
                "arial": "Arial, 'Liberation Sans', Arimo, Helvetica, sans-serif",
                "tahoma": "Tahoma, 'Liberation Sans', Arimo, 'DejaVu Sans', sans-serif",
            };
            return fallbacks[name.toLowerCase()] || "'" + name.replace(/'/g, "") + "', sans-serif";
        },
    },
    $VclWeb__postset: 'VclWeb.early();',

    vcl_web_wait__deps: ['$VclWeb'],
    vcl_web_wait: function () {
        return Asyncify.handleSleep(function (wakeUp) {
            if (VclWeb.queue.length > 0) {
                wakeUp(VclWeb.queue.shift());
            } else {
                VclWeb.wakeUp = wakeUp;
            }
        });
    },

    vcl_web_take__deps: ['$VclWeb'],
    vcl_web_take: function () {
        return VclWeb.queue.length > 0 ? VclWeb.queue.shift() : 0;
    },

    vcl_web_post__deps: ['$VclWeb'],
    vcl_web_post: function (handler, milliseconds) {
        setTimeout(function () { VclWeb.push(handler); }, milliseconds);
    },

    // Hands a handler every change of the browser's or the system's colour scheme, or contrast.
    vcl_web_on_scheme_change__deps: ['$VclWeb'],
    vcl_web_on_scheme_change: function (handler) {
        const changed = function () {
            VclWeb.systemColours = {};
            VclWeb.push(handler);
        };
        matchMedia('(prefers-color-scheme: dark)').addEventListener('change', changed);
        matchMedia('(forced-colors: active)').addEventListener('change', changed);
        matchMedia('(prefers-contrast: more)').addEventListener('change', changed);
    },

    // Whether the user asks for more contrast than the theme's.
    vcl_web_more_contrast: function () {
        return matchMedia('(prefers-contrast: more)').matches ? 1 : 0;
    },

    // The kind comes as its element's class, one of VclWeb.kinds. A form is
    // a region of the page; its controls sit in it at their places. A button
    // queues its handler when clicked; a form when it is closed. A page is
    // never closed by the program: hidden, it may come back from the
    // browser's back/forward cache or be resumed after being frozen, with
    // its window as it was; discarded, it takes the program with it.
    vcl_web_create__deps: ['$VclWeb'],
    vcl_web_create: function (classPointer, parent, handler) {
        const className = VclWeb.bytes(classPointer);
        if (!VclWeb.kinds[className]) throw new Error('the page has no kind of element ' + className);
        const kind = Object.assign({}, VclWeb.control, VclWeb.kinds[className]);
        let node = VclWeb.prerendered(className);
        const made = !node;
        if (made) {
            node = kind.make();
            node.className = className;
        }
        node.vclKind = kind;
        kind.takeOver(node, handler);
        if (made) kind.attach(node, VclWeb.nodes[parent]);
        return VclWeb.add(node);
    },

    vcl_web_destroy__deps: ['$VclWeb'],
    vcl_web_destroy: function (number) {
        VclWeb.nodes[number].remove();
        VclWeb.nodes[number] = null;
    },

    vcl_web_set_name__deps: ['$VclWeb'],
    vcl_web_set_name: function (number, pointer, length) {
        const node = VclWeb.nodes[number];
        node.dataset.name = VclWeb.text(pointer, length);
        if (node.tagName === 'INPUT') node.name = node.dataset.name;  // as a form field is known
    },

    vcl_web_set_bounds__deps: ['$VclWeb'],
    vcl_web_set_bounds: function (number, left, top, width, height) {
        const node = VclWeb.nodes[number];
        node.vclKind.place(node, left, top, width, height);
    },

    vcl_web_set_visible__deps: ['$VclWeb'],
    vcl_web_set_visible: function (number, visible) {
        const node = VclWeb.nodes[number];
        // The page's window (busy until the program shows it) stays on screen
        // while the program takes it over: hidden for that moment, a box
        // being typed in would lose the focus.
        if (!visible && node.hasAttribute('aria-busy')) return;
        node.hidden = !visible;
        if (visible) node.vclKind.shown(node);
    },

    // A form's text is its caption: the page's title, and the region's name.
    vcl_web_set_text__deps: ['$VclWeb'],
    vcl_web_set_text: function (number, pointer, length) {
        const node = VclWeb.nodes[number];
        const text = VclWeb.text(pointer, length);
        // A text is written only when it changes: the page's own window has
        // it already, and a text written lays its element out again.
        node.vclKind.setText(node, text);
    },

    vcl_web_text_length__deps: ['$VclWeb'],
    vcl_web_text_length: function (number) {
        const node = VclWeb.nodes[number];
        const text = node.vclKind.text(node);
        VclWeb.lastText = text;
        return text.length;
    },

    // The text that vcl_web_text_length measured, as UTF-16 into the buffer.
    vcl_web_copy_text__deps: ['$VclWeb'],
    vcl_web_copy_text: function (pointer, length) {
        VclWeb.writeText(VclWeb.lastText, pointer, length);
    },

    // A colour as CSS gives it: a keyword of a system colour, or rgb().
    vcl_web_set_colours__deps: ['$VclWeb'],
    vcl_web_set_colours: function (number, background, text) {
        const node = VclWeb.nodes[number];
        node.style.backgroundColor = background ? VclWeb.bytes(background) : '';
        node.style.color = text ? VclWeb.bytes(text) : '';
    },

    // The colour the browser gives a system colour now, as 0xRRGGBB; kept
    // until the scheme changes, for each asking makes the page work out its
    // style: those the layer uses are all asked for at once.
    vcl_web_system_rgb__deps: ['$VclWeb'],
    vcl_web_system_rgb: function (pointer) {
        const keyword = VclWeb.bytes(pointer);
        if (!(keyword in VclWeb.systemColours)) {
            const keywords = ['Canvas', 'CanvasText', 'ButtonFace', 'ButtonText', 'Field', 'FieldText'];
            if (!keywords.includes(keyword)) keywords.push(keyword);
            const probes = keywords.map(function (name) {
                const probe = document.createElement('span');
                probe.style.color = name;
                probe.style.display = 'none';
                return document.body.appendChild(probe);
            });
            keywords.forEach(function (name, i) {
                const parts = getComputedStyle(probes[i]).color.match(/[\d.]+/g) || ['0', '0', '0'];
                probes[i].remove();
                VclWeb.systemColours[name] =
                    (parseInt(parts[0], 10) << 16) | (parseInt(parts[1], 10) << 8) | parseInt(parts[2], 10);
            });
        }
        return VclWeb.systemColours[keyword];
    },

    vcl_web_set_font__deps: ['$VclWeb'],
    vcl_web_set_font: function (number, name, pixels, bold, italic, underline, strikeOut) {
        const style = VclWeb.nodes[number].style;
        style.fontFamily = VclWeb.fontFamily(VclWeb.bytes(name));
        style.fontSize = pixels + 'px';
        style.fontWeight = bold ? 'bold' : 'normal';
        style.fontStyle = italic ? 'italic' : 'normal';
        const lines = (underline ? ' underline' : '') + (strikeOut ? ' line-through' : '');
        style.textDecoration = lines || 'none';
    },

    vcl_web_set_accessible_name__deps: ['$VclWeb'],
    vcl_web_set_accessible_name: function (number, pointer, length) {
        VclWeb.nodes[number].setAttribute('aria-label', VclWeb.text(pointer, length));
    },

    // Said politely by a live region of the page's own, which keeps the focus where it is.
    vcl_web_announce__deps: ['$VclWeb'],
    vcl_web_announce: function (pointer, length) {
        VclWeb.announcements().textContent = VclWeb.text(pointer, length);
    },

    // Tab moves through the controls in this order, and nowhere else: the
    // page's own order of them, which screen readers read in too, is made
    // this order (they sit at their places whatever it is).
    vcl_web_set_tab_order__deps: ['$VclWeb'],
    vcl_web_set_tab_order: function (numbers, count) {
        const stops = [];
        for (let i = 0; i < count; ++i) stops.push(VclWeb.nodes[HEAP32[(numbers >> 2) + i]]);
        if (stops.length === 0) return;
        const form = stops[0].parentNode;
        const focused = document.activeElement;
        const places = stops.map(function (stop) { return Array.prototype.indexOf.call(form.children, stop); });
        const inOrder = places.every(function (place, i) { return i === 0 || places[i - 1] < place; });
        stops.forEach(function (stop) {
            // Set only when it changes: the page then works out its style again.
            if (stop.tabIndex !== 0) stop.tabIndex = 0;
            // Moved only when out of order: a box moved loses its caret.
            if (!inOrder) form.appendChild(stop);
        });
        if (focused && focused !== document.activeElement && focused.isConnected) focused.focus();
        form.vclStops = stops;
    },

    // The element that has the focus, so that it has it again after a box.
    vcl_web_focused__deps: ['$VclWeb'],
    vcl_web_focused: function () {
        VclWeb.focused = document.activeElement;
    },
    vcl_web_refocus__deps: ['$VclWeb'],
    vcl_web_refocus: function () {
        if (VclWeb.focused && VclWeb.focused.isConnected) VclWeb.focused.focus();
        VclWeb.focused = null;
    },

    // A modal box with the title, the text and an OK button; closed is
    // queued once it closes, by OK, Enter or Escape.
    vcl_web_show_message__deps: ['$VclWeb'],
    vcl_web_show_message: function (title, titleLength, text, textLength, error, closed) {
        const dialog = document.createElement('dialog');
        dialog.className = error ? 'vcl-message vcl-error' : 'vcl-message';
        dialog.setAttribute('role', 'alertdialog');
        dialog.setAttribute('aria-modal', 'true');
        const heading = document.createElement('h2');
        heading.id = 'vcl-message-title';
        heading.textContent = VclWeb.text(title, titleLength);
        // The text scrolls within the box where it is longer than the screen,
        // under its title and above OK, which stay in view; Tab reaches it, to
        // scroll it or have it read again.
        const body = document.createElement('p');
        body.id = 'vcl-message-text';
        body.tabIndex = 0;
        body.textContent = VclWeb.text(text, textLength);
        const ok = document.createElement('button');
        ok.type = 'button';
        ok.textContent = 'OK';
        ok.addEventListener('click', function () { dialog.close(); });
        dialog.setAttribute('aria-labelledby', heading.id);
        dialog.setAttribute('aria-describedby', body.id);
        dialog.append(heading, body, ok);
        // Enter answers it wherever its focus is, as OK is its default button;
        // a click beside it, on the window behind, takes the focus nowhere.
        // Tab stays in the box, between its text and OK, as on the desktop.
        dialog.addEventListener('keydown', function (event) {
            if (event.altKey || event.ctrlKey || event.metaKey) return;
            if (event.key === 'Enter') {
                event.preventDefault();
                dialog.close();
            } else if (event.key === 'Tab') {
                event.preventDefault();
                (document.activeElement === ok ? body : ok).focus();
            }
        });
        dialog.addEventListener('mousedown', function (event) {
            if (event.target === dialog) event.preventDefault();
        });
        dialog.addEventListener('close', function () {
            dialog.remove();
            VclWeb.push(closed);
        });
        document.body.appendChild(dialog);
        dialog.showModal();
        ok.focus();
    },

    // The decimal separator of the browser's language; 0 while it is not
    // known yet, and then handler is queued once the worker says it.
    vcl_web_decimal_separator__deps: ['$VclWeb'],
    vcl_web_decimal_separator: function (handler) {
        if (VclWeb.decimal !== undefined) return VclWeb.decimal;
        VclWeb.separatorHandler = handler;
        return 0;
    },

    // The decimal separator of the browser's language, read now if need be.
    vcl_web_read_decimal_separator__deps: ['$VclWeb'],
    vcl_web_read_decimal_separator: function () {
        return VclWeb.decimalSeparator();
    },
});
