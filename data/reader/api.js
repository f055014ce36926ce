// The application's local API.

/** Sends a request whose reply does not matter: the application acts on it by itself. */
export function send(address) {
    fetch(address, { cache: 'no-store' }).catch(console.error);
}

/** The server knows the argument by its literal opening brace. */
function call(endpoint, argument) {
    send(`/${endpoint}?{${encodeURIComponent(JSON.stringify(argument).slice(1))}`);
}

export const showShelf = () => send('/backToMybook');
export const showBadge = () => call('changeView', { changeView: 'FtBadgeInfo' });
export const showWebPage = url => call('breloWeb', { urlStr: url.href, headerTitle: url.hostname });
