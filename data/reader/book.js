// An unpacked book on the loopback server.

import './compat.js';
import { EPUB } from './foliate-js/epub.js';

const HTML = 'text/html';
const SVG = 'image/svg+xml';
const XHTML = 'application/xhtml+xml';
const SELF_CLOSED_ELEMENT = /<(?!(?:area|base|br|col|hr|img|input|link|meta|source|track|wbr)\b)\w+[^<>]*\/>/;
const SELF_CLOSED_RAW_TEXT = /<(title|script|style|textarea)\b([^<>]*)\/>/g;

// Beyond this many chapters, asking for each one's size costs more time than it adds precision to the progress.
const MOST_CHAPTERS_TO_MEASURE = 100;

function decode(text) {
    try {
        return decodeURIComponent(text);
    } catch {
        return text;
    }
}

const blobAddress = (text, type) => URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));

/**
 * The server takes a file's type from its extension. That fails for sloppy markup, which XML refuses, and for XML
 * named ".html", where a "<title/>" swallows the whole chapter. These get a copy of the right type, based at `href`.
 */
function chapterSource(href, text) {
    const xml = new DOMParser().parseFromString(text, XHTML);
    const isXml = xml.head && !xml.querySelector('parsererror');
    if (isXml && /\.xhtml$/i.test(href)) return href;
    if (/\.html?$/i.test(href) && !(isXml && SELF_CLOSED_ELEMENT.test(text))) return href;

    const doc = isXml ? xml : new DOMParser().parseFromString(text.replace(SELF_CLOSED_RAW_TEXT, '<$1$2></$1>'), HTML);
    doc.head.prepend(Object.assign(doc.createElement('base'), { href }));
    return isXml ? blobAddress(new XMLSerializer().serializeToString(doc), XHTML)
        : blobAddress(`<!DOCTYPE html>${doc.documentElement.outerHTML}`, HTML);
}

/** The book's name in the query of any entry page: "epub=<folder>/<name>", "book=<name>" or the name alone. */
export const bookNameIn = query => decode(query.replace(/^\?(epub=(.*\/)?|book=)?/, ''));

export class Book {
    #folder;
    #epub;

    /** Rejects when the book is missing or has nothing to read. */
    static async open(name) {
        const book = new Book();
        await book.#load(name);
        return book;
    }

    get sections() { return this.#epub.sections; }
    get contents() { return this.#epub.toc ?? []; }
    get direction() { return this.#epub.dir; }
    get rendition() { return this.#epub.rendition; }
    get isFixedLayout() { return this.rendition.layout === 'pre-paginated'; }
    get language() { return [this.#epub.metadata.language].flat()[0] ?? ''; }
    get start() { return { index: Math.max(0, this.sections.findIndex(section => section.linear !== 'no')) }; }

    get title() {
        const { title = '' } = this.#epub.metadata;
        return typeof title === 'string' ? title : Object.values(title)[0];
    }

    /** The address of a path in the book. Paths come partly decoded, so a lone "%" is a character of the name. */
    address(path) {
        return new URL(String(path).replace(/%(?![0-9a-f]{2})/gi, '%25'), this.#folder);
    }

    holds(url) {
        return decode(url.href).startsWith(decode(this.#folder.href));
    }

    /** The place that an address names, or null when it names none of the chapters. */
    locate(url) {
        const path = decode(url.pathname);
        const index = this.sections.findIndex(section => decode(this.address(section.id).pathname) === path);
        if (index < 0 || !this.holds(url)) return null;
        const id = decode(url.hash.slice(1));
        return { index, anchor: doc => id ? this.#epub.getTOCFragment(doc, id) : 0 };
    }

    async #load(name) {
        this.#folder = new URL(`/epub_content/${encodeURIComponent(name)}/`, location.href);
        this.#epub = await new EPUB({ loadText: path => this.#text(path), getSize: () => 1 }).init();
        if (!this.sections.length) throw new Error('The book has no chapters');

        for (const section of this.sections) {
            let source;
            section.load = async () => source ??= await this.#source(section.id);
            section.unload = null;
        }
        if (!this.isFixedLayout && this.sections.length <= MOST_CHAPTERS_TO_MEASURE)
            await Promise.all(this.sections.map(section => this.#measure(section)));
    }

    /** Null for a missing file: foliate-js asks for several optional ones. */
    async #text(path) {
        const reply = await fetch(this.address(path), { cache: 'no-cache' });
        return reply.ok ? reply.text() : null;
    }

    async #measure(section) {
        const reply = await fetch(this.address(section.id), { method: 'HEAD' });
        section.size = Number(reply.headers.get('Content-Length')) || 1;
    }

    /** What a chapter's frame loads: its own address, unless the engine would misread it from there. */
    async #source(path) {
        const { href } = this.address(path);
        const { mediaType } = this.#epub.resources.getItemByHref(path);
        // Pagination needs a body.
        if (mediaType === SVG && !this.isFixedLayout) return blobAddress(`<img src="${href}" alt="">`, HTML);
        if (mediaType !== XHTML) return href;

        const text = await this.#text(path).catch(() => '');
        if (text === null) return blobAddress('<p>This chapter is missing from the book.</p>', HTML);
        const isUtf8 = !text.includes('\uFFFD');
        return text && isUtf8 ? chapterSource(href, text) : href;
    }
}
