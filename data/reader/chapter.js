// Keeps a chapter in its place: its links and scripts do not replace the reader, and its media do not outlast a visit.

import * as api from './api.js';

function follow(url, book, pages) {
    const place = book.locate(url);
    if (place) pages.goTo(place);
    else if (url.origin === location.origin && !book.holds(url)) api.send(url);
    else if (/^https?:$/.test(url.protocol)) api.showWebPage(url);
}

export function routeNavigation(doc, book, pages) {
    const view = doc.defaultView;

    // On the window, so that the book's own handlers have had their say.
    view.addEventListener('click', event => {
        const link = event.target.closest?.(':any-link');
        if (!link || event.defaultPrevented) return;
        const href = link.href.baseVal ?? link.getAttribute('href');
        if (/^\s*javascript:/i.test(href)) return;
        event.preventDefault();
        if (href !== '#') follow(new URL(href, doc.baseURI), book, pages);
    });
    view.addEventListener('submit', event => event.preventDefault());

    // A script that sets its location has taken the frame from the renderer.
    const frame = view.frameElement;
    frame.addEventListener('load', () => {
        const address = frame.contentDocument?.URL;
        pages.open(address && book.locate(new URL(address)));
    });
}

const scriptedMedia = new WeakMap();

/** Notes what a script plays, since a `new Audio()` is not to be found in the document. */
export function watchMedia(doc) {
    const played = new Set();
    scriptedMedia.set(doc, played);
    const { prototype } = doc.defaultView.HTMLMediaElement;
    const { play } = prototype;
    prototype.play = function () {
        played.add(this);
        return play.call(this);
    };
}

export function pauseMedia(doc) {
    for (const media of [...doc.querySelectorAll('audio, video'), ...scriptedMedia.get(doc) ?? []]) media.pause();
    for (const frame of doc.querySelectorAll('iframe, object'))
        if (frame.contentDocument) pauseMedia(frame.contentDocument);
}
