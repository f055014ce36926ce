// Keys, wheel, taps and swipes that turn pages. Whatever is meant for a control in the book is left to it.

const FIELDS = 'input, select, textarea, audio, video, [contenteditable]';
const CONTROLS = `${FIELDS}, button, summary, [role="button"], [role="radio"], [role="checkbox"], [role="slider"]`;
const DRAGGED = 'input[type="range"], audio, video, [draggable="true"], [role="slider"]';
const CLICKED = `${CONTROLS}, a[href], area, label, form, fieldset, canvas, [onclick]`;

const TAP_ZONE = 0.25; // of the width, at either side
const SHORTEST_SWIPE = 40; // px
const WHEEL_STEP = 30; // px
const WHEEL_REST = 300; // ms after a turn, since one flick sends many events

const STEP_OF_KEY = { PageDown: 1, ArrowDown: 1, ' ': 1, PageUp: -1, ArrowUp: -1 };
const SIDE_OF_KEY = { ArrowRight: 1, ArrowLeft: -1 };

const isIn = (event, selector) => event.composedPath().some(node => node.matches?.(selector));

function scrollsItself(node) {
    return node.matches?.('body *') && node.scrollHeight > node.clientHeight
        && /auto|scroll/.test(getComputedStyle(node).overflowY);
}

/** An event's distance from the window's left edge; a chapter's frame is shifted, and may be scaled. */
function windowX({ view, clientX }) {
    if (view === window) return clientX;
    const { left, width } = view.frameElement.getBoundingClientRect();
    return left + clientX * width / view.innerWidth;
}

export class Gestures {
    #pages;
    #wheel = { distance: 0, restUntil: 0 };
    #touch = null;
    #hadSelection = false;

    constructor(pages, stage) {
        this.#pages = pages;
        document.addEventListener('keydown', event => {
            // The reader's own buttons need only the space bar.
            if (!isIn(event, event.key === ' ' ? 'dialog, button' : 'dialog')) this.#key(event);
        });
        this.#listen(stage, { capture: true });
    }

    watchChapter(doc) {
        doc.addEventListener('keydown', event => {
            if (!isIn(event, CONTROLS)) this.#key(event);
        });
        this.#listen(doc, {});
    }

    #listen(target, options) {
        target.addEventListener('mousedown', event => this.#hadSelection = this.#hasSelection(event), options);
        target.addEventListener('click', event => this.#tap(event), options);
        target.addEventListener('wheel', event => this.#roll(event), { ...options, passive: true });
        for (const type of ['touchstart', 'touchmove', 'touchend'])
            target.addEventListener(type, event => this.#swipe(event), { ...options, passive: true });
    }

    /** To the page that lies on the right (1) or on the left (-1). */
    #turnTo(side) {
        this.#pages.turn(this.#pages.isRightToLeft ? -side : side);
    }

    #hasSelection({ view }) {
        return view?.getSelection().type === 'Range';
    }

    #key(event) {
        const { key } = event;
        if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
        if (event.shiftKey && key !== ' ') return;
        if (key in SIDE_OF_KEY) this.#turnTo(SIDE_OF_KEY[key]);
        else if (key in STEP_OF_KEY) this.#pages.turn(event.shiftKey ? -1 : STEP_OF_KEY[key]);
        else return;
        event.preventDefault();
    }

    #tap(event) {
        if (!event.isTrusted || event.defaultPrevented || this.#hadSelection || this.#hasSelection(event)) return;
        if (isIn(event, CLICKED) || getComputedStyle(event.target).cursor === 'pointer') return;
        const share = windowX(event) / innerWidth;
        if (share < TAP_ZONE) this.#turnTo(-1);
        else if (share > 1 - TAP_ZONE) this.#turnTo(1);
    }

    #roll(event) {
        const now = performance.now();
        if (event.defaultPrevented || event.ctrlKey || now < this.#wheel.restUntil) return;
        if (event.composedPath().some(scrollsItself)) return;

        const sideways = Math.abs(event.deltaX) > Math.abs(event.deltaY);
        const distance = this.#wheel.distance += sideways ? event.deltaX : event.deltaY;
        if (Math.abs(distance) < WHEEL_STEP) return;
        this.#wheel = { distance: 0, restUntil: now + WHEEL_REST };
        if (sideways) this.#turnTo(Math.sign(distance));
        else this.#pages.turn(Math.sign(distance));
    }

    #swipe(event) {
        // The paginator's own swiping would block sliders, and runs up and down in vertical text.
        event.stopImmediatePropagation();

        const { screenX, screenY } = event.changedTouches[0];
        if (event.defaultPrevented || event.touches.length > 1 || visualViewport.scale > 1 || isIn(event, DRAGGED)) {
            this.#touch = null;
        } else if (event.type === 'touchstart') {
            this.#touch = { screenX, screenY };
        } else if (event.type === 'touchend' && this.#touch && !this.#hasSelection(event)) {
            const across = this.#touch.screenX - screenX;
            const down = this.#touch.screenY - screenY;
            if (Math.abs(across) >= Math.max(SHORTEST_SWIPE, Math.abs(down))) this.#turnTo(Math.sign(across));
        }
    }
}
