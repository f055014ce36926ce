import QtQml
import QtWebEngine

// The engine offers its view to QML only; EngineWebView drives it and hears it through these signals.
WebEngineView {
    property bool opensFiles: false
    // Runs in each page before the page's own scripts.
    property string pageScript
    // Counts the engine's tip requests, so that a late answer from the page does not bring back an old tip.
    property int tipAsking: 0

    signal loadReported(int status, url address)
    signal navigationAsked(QtObject request)
    signal newWindowAsked(QtObject request)
    // In the view's coordinates: the element that the tip names, else the pointer.
    signal tipAsked(string text, rect anchor)

    // The engine gives only the pointer, so the page is asked for the box of the element beneath it, also
    // within frames of its own origin.
    function findTip(asking, text, x, y) {
        const zoom = zoomFactor;
        const pointer = Qt.rect(x, y, 1, 1);
        const script = `(function (x, y) {
            let doc = document, left = 0, top = 0;
            for (let depth = 0; depth < 8 && doc; ++depth) {
                const hit = doc.elementFromPoint(x - left, y - top);
                if (!hit)
                    return null;
                let inner = null;
                try { inner = hit.contentDocument; } catch (e) {}
                if (!inner) {
                    const box = (hit.closest("[title]") || hit).getBoundingClientRect();
                    return [box.left + left, box.top + top, box.width, box.height];
                }
                const frame = hit.getBoundingClientRect();
                left += frame.left + hit.clientLeft;
                top += frame.top + hit.clientTop;
                doc = inner;
            }
            return null;
        })(${x / zoom}, ${y / zoom})`;
        runJavaScript(script, WebEngineScript.ApplicationWorld, box => {
                const found = Array.isArray(box) && box.length === 4 && box.every(Number.isFinite);
                if (asking === tipAsking)
                    tipAsked(text, found ? Qt.rect(box[0] * zoom, box[1] * zoom, box[2] * zoom, box[3] * zoom) : pointer);
            });
    }

    audioMuted: !visible
    settings.localContentCanAccessRemoteUrls: opensFiles
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    Component.onCompleted: {
        if (!pageScript)
            return;
        const script = WebEngine.script();
        script.name = "pageScript";
        script.sourceCode = pageScript;
        script.injectionPoint = WebEngineScript.DocumentCreation;
        script.worldId = WebEngineScript.MainWorld;
        userScripts.insert(script);
    }
    onContextMenuRequested: request => request.accepted = true
    // Unhandled, these would reach the log, and they quote addresses with their queries.
    onJavaScriptConsoleMessage: {
    }
    onLoadingChanged: info => loadReported(info.status, info.url)
    onNavigationRequested: request => navigationAsked(request)
    onNewWindowRequested: request => newWindowAsked(request)
    // The engine's own tip stands wherever its popup fits, far from what it names.
    onTooltipRequested: request => {
        request.accepted = true;
        const asking = ++tipAsking;
        const text = request.type === TooltipRequest.Hide ? "" : request.text;
        const x = request.x, y = request.y;
        if (!text)
            tipAsked("", Qt.rect(0, 0, 0, 0));
        else
            // not from within the engine's own notice
            Qt.callLater(() => findTip(asking, text, x, y));
    }
}
