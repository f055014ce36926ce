import QtQml
import QtWebEngine

// The engine offers its view to QML only; EngineWebView drives it and hears it through these signals.
WebEngineView {
    property bool opensFiles: false
    // Runs in each page before the page's own scripts.
    property string pageScript
    // Runs in each frame, in the application's own world, and tells where the pointer is for a tip.
    property string hoverScript
    // Counts the engine's tip requests, so that a late answer from the page does not bring back an old tip.
    property int tipAsking: 0

    signal loadReported(int status, url address)
    signal navigationAsked(QtObject request)
    signal newWindowAsked(QtObject request)
    // EngineWebView answers with findTip().
    signal tipRequested(int asking, string text, real x, real y)
    // In the view's coordinates: the element that the tip names, else the pointer, and the controls around it.
    signal tipAsked(string text, rect anchor, var neighbours)

    // `script` gives the boxes of the element that the tip names and of its neighbours, in the page's units.
    function findTip(asking, script, text, around) {
        const zoom = zoomFactor;
        const scaled = box => Qt.rect(box[0] * zoom, box[1] * zoom, box[2] * zoom, box[3] * zoom);
        const isBox = box => Array.isArray(box) && box.length === 4 && box.every(Number.isFinite);
        runJavaScript(script, WebEngineScript.ApplicationWorld, found => {
                if (asking !== tipAsking)
                    return;
                const near = Array.isArray(found?.near) ? found.near.filter(isBox).map(scaled) : [];
                tipAsked(text, isBox(found?.anchor) ? scaled(found.anchor) : around, near);
            });
    }

    audioMuted: !visible
    settings.localContentCanAccessRemoteUrls: opensFiles
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    Component.onCompleted: {
        const hover = WebEngine.script();
        hover.name = "hoverScript";
        hover.sourceCode = hoverScript;
        hover.injectionPoint = WebEngineScript.DocumentCreation;
        hover.worldId = WebEngineScript.ApplicationWorld;
        hover.runsOnSubFrames = true;
        userScripts.insert(hover);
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
        if (request.type === TooltipRequest.Hide || !request.text)
            tipAsked("", Qt.rect(0, 0, 0, 0), []);
        else
            tipRequested(asking, request.text, request.x, request.y);
    }
}
