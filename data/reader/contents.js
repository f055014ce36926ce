// The contents list, in a panel over the pages.

import { TOCProgress } from './foliate-js/progress.js';

const panel = document.getElementById('contents-panel');

export class Contents {
    #book;
    #pages;
    #entries;
    #buttons = new Map();
    #finder = new TOCProgress();

    constructor(book, pages) {
        this.#book = book;
        this.#pages = pages;
        this.#entries = book.contents.length ? book.contents
            : book.sections.map((section, index) => ({ label: `Section ${index + 1}`, href: section.id }));
        this.#finder.init({
            toc: this.#entries,
            ids: book.sections.map(section => section.id),
            splitHref: href => href?.split('#'),
            getFragment: (doc, id) => doc.getElementById(id),
        });

        document.getElementById('close-contents').onclick = () => panel.close();
        panel.onclick = event => {
            if (event.target === panel) panel.close(); // The dimming, and the bar above it, count as the panel.
        };
    }

    /** Opens the panel at the entry that the given page belongs to. */
    show({ place, range }) {
        if (!this.#buttons.size) document.getElementById('contents-list').append(this.#list(this.#entries));
        panel.querySelector('[aria-current]')?.removeAttribute('aria-current');
        panel.showModal();

        const current = this.#buttons.get(this.#finder.getProgress(place.index, range));
        current?.setAttribute('aria-current', 'location');
        current?.scrollIntoView({ block: 'center' });
        current?.focus();
    }

    #list(entries) {
        const list = document.createElement('ol');
        list.dir = 'auto';
        for (const entry of entries) {
            const item = list.appendChild(document.createElement('li'));
            item.append(this.#button(entry));
            if (entry.subitems?.length) item.append(this.#list(entry.subitems));
        }
        return list;
    }

    #button(entry) {
        const button = document.createElement('button');
        button.textContent = entry.label;
        button.disabled = !entry.href;
        button.onclick = () => {
            panel.close();
            document.activeElement.blur(); // Or the space bar would open the panel again.
            const place = this.#book.locate(this.#book.address(entry.href));
            if (place) this.#pages.goTo(place);
        };
        this.#buttons.set(entry, button);
        return button;
    }
}
