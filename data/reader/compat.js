// What foliate-js needs changed in its surroundings. Import this before it.

// Chromium 102 has neither groupBy.
Map.groupBy ??= (items, keyOf) => {
    const groups = new Map();
    for (const item of items) {
        const key = keyOf(item);
        if (!groups.has(key)) groups.set(key, []);
        groups.get(key).push(item);
    }
    return groups;
};
Object.groupBy ??= (items, keyOf) => Object.assign(Object.create(null), Object.fromEntries(Map.groupBy(items, keyOf)));

function prepareForScripts(frame) {
    // Without these a test's form gets no submit event and alert() is mute.
    frame.sandbox.add('allow-forms', 'allow-modals');

    // A frame that is not displayed has no layout, and a script that measures its page at load would find zeros.
    Object.assign(frame.style, { display: 'block', opacity: 0 });
    frame.addEventListener('load', () => {
        if (frame.src) frame.style.opacity = 1;
    });
}

// The chapters' frames are made in closed shadow trees. Setting the sandbox is the one moment at which we meet them.
HTMLIFrameElement.prototype.setAttribute = function (name, value) {
    Element.prototype.setAttribute.call(this, name, value);
    if (name === 'sandbox') prepareForScripts(this);
};
