import QtQml
import QtWebEngine

// The engine offers its view to QML only; EngineWebView drives it and hears it through these signals.
WebEngineView {
    property bool opensFiles: false

    signal loadReported(int status, url address)
    signal navigationAsked(QtObject request)
    signal newWindowAsked(QtObject request)

    audioMuted: !visible
    settings.localContentCanAccessRemoteUrls: opensFiles
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    onContextMenuRequested: request => request.accepted = true
    // Unhandled, these would reach the log, and they quote addresses with their queries.
    onJavaScriptConsoleMessage: {
    }
    onLoadingChanged: info => loadReported(info.status, info.url)
    onNavigationRequested: request => navigationAsked(request)
    onNewWindowRequested: request => newWindowAsked(request)
}
