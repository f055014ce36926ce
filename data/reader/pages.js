// The book's pages on the stage: one interface over the reflowing and the fixed layout of foliate-js.
//
// A place is { index, anchor }: a chapter, and in it either a share from 0 (first page) to 1 (last page)
// or a function that finds an element in its document.

import './compat.js';
import './foliate-js/fixed-layout.js';
import './foliate-js/paginator.js';
import { SectionProgress } from './foliate-js/progress.js';

// Held keys repeat faster than pages turn; what piled up would go on turning after the key is let go.
const MOST_WAITING_TURNS = 3;

const PAGINATOR_MEASURES = {
    'max-column-count': 'var(--columns)',
    'max-inline-size': 'var(--column-width)',
    'margin': 'var(--page-margin)',
};

// Comes before the book's own styles, which therefore win.
const CHAPTER_DEFAULTS = `
    html { color: #333333; font-family: Inter, IPAPGothic, sans-serif; line-height: 1.6; }
    a:any-link { color: #1279AE; }
    button, input, select, textarea { font-family: inherit; }
    audio, canvas, iframe, input, select, textarea { max-inline-size: 100%; }`;
// A page cannot be scrolled to the end of a long line.
const CHAPTER_OVERRIDES = 'pre { white-space: pre-wrap !important; }';

/** Breaking words is ugly, so it is kept for the tables that would run off the page otherwise. */
function narrowWideTables(doc) {
    const wide = [...doc.querySelectorAll('table')].filter(table => table.clientWidth > table.parentNode.clientWidth);
    for (const table of wide) table.style.overflowWrap = 'anywhere';
}

const isUpright = () => innerHeight > innerWidth;

export class Pages {
    #stage;
    #book;
    #handlers;
    #progress;
    #renderer;
    #chapters = [];
    #place;
    #flowsLeft = false;
    #upright = isUpright();
    #moves = Promise.resolve();
    #waiting = 0;

    /** `onChapter(doc)` is called for each document that is loaded, `onMove(state)` for each page that is shown. */
    constructor(stage, book, handlers) {
        this.#stage = stage;
        this.#book = book;
        this.#handlers = handlers;
        this.#progress = new SectionProgress(book.sections, 1, 1);
        if (book.isFixedLayout) addEventListener('resize', () => this.#followOrientation());
    }

    get documents() {
        return this.#chapters.map(chapter => chapter.doc);
    }

    get isRightToLeft() {
        const { direction } = this.#book;
        return direction === 'rtl' || (direction !== 'ltr' && this.#flowsLeft);
    }

    /** Lays the book out anew, by default at the page that is shown. */
    open(place) {
        return this.#move(() => {
            this.#renderer = this.#book.isFixedLayout ? this.#fixedRenderer() : this.#reflowingRenderer();
            // While capturing, so that our handlers in a chapter come before the paginator's.
            this.#renderer.addEventListener('load', event => this.#loaded(event.detail), { capture: true });
            this.#renderer.addEventListener('relocate', event => this.#relocated(event.detail));
            this.#stage.replaceChildren(this.#renderer);
            return this.#renderer.goTo(place ?? this.#place);
        });
    }

    goTo(place) {
        return this.#move(() => this.#renderer.goTo(place));
    }

    /** One page forward (1) or back (-1). */
    turn(step) {
        if (this.#waiting >= MOST_WAITING_TURNS) return;
        this.#move(() => step > 0 ? this.#renderer.next() : this.#renderer.prev());
    }

    /** One move at a time: the renderers drop or garble a move that starts during another. */
    #move(action) {
        this.#countMoves(1);
        const move = this.#moves.then(() => {
            // A control left behind with the focus would go on taking the arrow keys, unseen.
            for (const doc of this.documents) doc.activeElement?.blur();
            return action();
        });
        this.#moves = move.catch(console.error).then(() => this.#countMoves(-1));
        return move;
    }

    #countMoves(change) {
        this.#waiting += change;
        this.#stage.ariaBusy = this.#waiting > 0;
    }

    #followOrientation() {
        if (!innerHeight || isUpright() === this.#upright) return;
        this.#upright = isUpright();
        this.open();
    }

    #reflowingRenderer() {
        const renderer = document.createElement('foliate-paginator');
        for (const [name, value] of Object.entries(PAGINATOR_MEASURES)) renderer.setAttribute(name, value);
        // It lays out at every resize, and trips over a chapter that has not arrived yet.
        const render = renderer.render.bind(renderer);
        renderer.render = () => this.documents.includes(renderer.getContents()[0]?.doc) && render();
        renderer.setStyles([CHAPTER_DEFAULTS, CHAPTER_OVERRIDES]);
        renderer.open({ sections: this.#book.sections, dir: this.#book.direction });
        return renderer;
    }

    #fixedRenderer() {
        const { sections, direction, rendition } = this.#book;
        const renderer = document.createElement('foliate-fxl');
        // An upright window gets single pages: left to itself, the renderer does not tell which half it shows.
        const spread = this.#upright || rendition.spread === 'none' ? 'none' : 'both';
        const sizes = rendition.viewport?.matchAll(/(\w+)\s*=\s*(\d+)/g);
        const viewport = sizes && Object.fromEntries([...sizes].map(match => match.slice(1)));
        renderer.open({ sections, dir: direction, rendition: { spread, viewport } });
        return renderer;
    }

    #loaded({ doc, index }) {
        this.#chapters = [...this.#chapters.filter(chapter => chapter.doc.defaultView), { doc, index }];
        doc.documentElement.lang ||= this.#book.language;
        doc.defaultView.frameElement.title = this.#book.title;

        if (!this.#book.isFixedLayout) {
            const { writingMode, direction, backgroundColor } = getComputedStyle(doc.body);
            this.#flowsLeft = writingMode === 'vertical-rl' || direction === 'rtl';
            this.#stage.classList.toggle('vertical', writingMode.startsWith('vertical'));
            // The paginator takes the colour off the chapter, and forgets it at the next resize.
            this.#renderer.style.backgroundImage = `linear-gradient(${backgroundColor}, ${backgroundColor})`;
        }
        this.#handlers.onChapter(doc);
    }

    #relocated(detail) {
        const state = this.#book.isFixedLayout ? this.#fixedState() : this.#reflowingState(detail);
        if (!Number.isFinite(state.place.anchor)) return;
        this.#place = state.place;
        this.#handlers.onMove(state);
        if (!this.#book.isFixedLayout) this.documents.forEach(narrowWideTables);
    }

    #reflowingState({ index, fraction, size, range }) {
        const { page, pages, atStart, atEnd } = this.#renderer;
        // The paginator counts a blank page at either end of the chapter.
        const anchor = Math.min(1, Math.max(0, page - 1) / Math.max(1, pages - 3));
        const read = this.#progress.getProgress(index, fraction, size).fraction;
        return { place: { index, anchor }, range, read, atStart, atEnd };
    }

    #fixedState() {
        const shown = this.#chapters.map(chapter => chapter.index);
        const index = Math.min(...shown);
        const read = (Math.max(...shown) + 1) / this.#book.sections.length;
        return { place: { index, anchor: 0 }, read, atStart: index === 0, atEnd: read === 1 };
    }
}
