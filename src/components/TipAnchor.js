// Runs in a page, in the application's own script world, when the engine asks for a tip. The engine tells
// only the text and the pointer, and the pointer as the system last knew it. So the tip names the element of
// that title, also in a frame of the page's origin, the one nearest the pointer where several have it; else the
// element beneath the pointer. Its neighbours are the controls and the headings close to it. Boxes are
// [left, top, width, height] in the page's units.
(function (text, x, y, hoveredName) {
    const reach = 160;
    // The engine sets a title that begins right to left in marks of direction, which the element's own lacks.
    // An element of a picture has no title of its own.
    const bare = title => (title || "").replace(/[\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, "").trim();
    text = bare(text);
    const titled = [], controls = [];
    const visit = (doc, left, top, depth) => {
        const boxOf = element => {
            const box = element.getBoundingClientRect();
            return box.width && box.height ? [box.left + left, box.top + top, box.width, box.height] : null;
        };
        for (const element of doc.querySelectorAll("a[href], button, input, select, textarea, summary, [role=button], [title], h1, h2")) {
            const box = boxOf(element);
            if (box)
                (bare(element.title) === text ? titled : controls).push({ element, box });
        }
        for (const frame of depth < 4 ? doc.querySelectorAll("iframe, frame") : []) {
            let inner = null;
            try { inner = frame.contentDocument; } catch (e) {}
            const box = frame.getBoundingClientRect();
            if (inner)
                visit(inner, left + box.left + frame.clientLeft, top + box.top + frame.clientTop, depth + 1);
        }
    };
    visit(document, 0, 0, 0);
    // A frame within a shadow root, as a reader keeps its pages, is found through what the pointer last
    // entered there.
    const hovered = window[hoveredName];
    if (!titled.length && hovered && hovered.isConnected) try {
        let element = hovered, left = 0, top = 0;
        while (element && bare(element.title) !== text)
            element = element.parentElement;
        for (let view = element && element.ownerDocument.defaultView; view && view !== window; view = view.parent) {
            const frame = view.frameElement;
            const box = frame && frame.getBoundingClientRect();
            if (!box) {
                element = null;
                break;
            }
            left += box.left + frame.clientLeft;
            top += box.top + frame.clientTop;
        }
        if (element)
            visit(element.ownerDocument, left, top, 4);
    } catch (e) {}
    const away = (box, px, py) => Math.hypot(Math.max(box[0] - px, 0, px - box[0] - box[2]),
                                             Math.max(box[1] - py, 0, py - box[1] - box[3]));
    titled.sort((a, b) => away(a.box, x, y) - away(b.box, x, y));
    let named = titled[0];
    if (!named) {
        const hit = document.elementFromPoint(x, y);
        const box = hit && hit.getBoundingClientRect();
        named = box && { element: hit, box: [box.left, box.top, box.width, box.height] };
    }
    if (!named)
        return null;
    const [cx, cy] = [named.box[0] + named.box[2] / 2, named.box[1] + named.box[3] / 2];
    const near = controls.concat(titled.slice(1))
        .filter(c => !c.element.contains(named.element) && !named.element.contains(c.element))
        .filter(c => away(c.box, cx, cy) < reach)
        .slice(0, 64)
        .map(c => c.box);
    return { anchor: named.box, near };
})
