import QtQml
import QtWebEngine

// The engine offers its view to QML only; EngineWebView drives it and hears it through these signals.
WebEngineView {
    property bool opensFiles: false
    // Runs in each page before the page's own scripts.
    property string pageScript

    signal loadReported(int status, url address)
    signal navigationAsked(QtObject request)
    signal newWindowAsked(QtObject request)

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
}
