// The reader page: opens the book that its address names and wires the controls.

import * as api from './api.js';
import { Book, bookNameIn } from './book.js';
import { pauseMedia, routeNavigation, watchMedia } from './chapter.js';
import { Contents } from './contents.js';
import { Gestures } from './gestures.js';
import { Pages } from './pages.js';

const control = id => document.getElementById(id);

// The application brings the learner back by loading the address again, so its fragment holds the place:
// "#3-0.25" is a quarter of the way through the fourth chapter.
const fragmentOf = ({ index, anchor }) => `#${index}-${Number(anchor.toFixed(5))}`;

function placeInFragment(book) {
    const [, index, anchor] = /^#(\d+)-(0\.\d+|0|1)$/.exec(location.hash)?.map(Number) ?? [];
    return book.sections[index] ? { index, anchor } : book.start;
}

function showProgress({ read, atStart, atEnd }, isRightToLeft) {
    const percent = atEnd ? 100 : Math.min(99, Math.round(read * 100) || 0);
    const progress = control('progress');
    progress.textContent = `${percent}%`;
    progress.ariaValueNow = percent;
    progress.style.setProperty('--read', `${percent}%`);
    progress.parentElement.dir = isRightToLeft ? 'rtl' : 'ltr';
    control('previous').ariaDisabled = atStart;
    control('next').ariaDisabled = atEnd;
}

async function read(book) {
    let shown;
    const pages = new Pages(control('stage'), book, {
        onChapter(doc) {
            gestures.watchChapter(doc);
            routeNavigation(doc, book, pages);
            watchMedia(doc);
            if (document.hidden) pauseMedia(doc);
        },
        onMove(state) {
            shown = state;
            showProgress(state, pages.isRightToLeft);
            const fragment = fragmentOf(state.place);
            if (fragment !== location.hash) history.replaceState(null, '', fragment);
        },
    });
    const gestures = new Gestures(pages, control('stage'));
    const contents = new Contents(book, pages);

    control('title').textContent = document.title = book.title;
    control('previous').onclick = () => pages.turn(-1);
    control('next').onclick = () => pages.turn(1);
    control('contents').onclick = () => contents.show(shown);
    addEventListener('hashchange', () => pages.goTo(placeInFragment(book)));
    document.addEventListener('visibilitychange', () => {
        if (document.hidden) pages.documents.forEach(pauseMedia);
    });

    await pages.open(placeInFragment(book));
}

control('to-shelf').onclick = control('give-up').onclick = api.showShelf;
control('to-badge').onclick = api.showBadge;

try {
    await read(await Book.open(bookNameIn(location.search)));
    control('message').textContent = '';
    document.body.dataset.state = 'ready';
} catch (error) {
    console.error(error);
    control('message').textContent = 'This book cannot be opened. Delete it from My Books and download it again.';
    document.body.dataset.state = 'failed';
}
