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

// It makes its frames out of our reach, in a sandbox where a test's form gets no submit event and alert() is mute.
HTMLIFrameElement.prototype.setAttribute = function (name, value) {
    Element.prototype.setAttribute.call(this, name, name === 'sandbox' ? `${value} allow-forms allow-modals` : value);
};
