#pragma once

#include "platform/ScreenFacts.h"

#include <functional>

class Clipboard;
class Clock;
class KeyStore;
class Lifecycle;
class UrlOpener;
class WebViewFactory;

/// Everything that the application is handed by the system that it runs on.
struct Platform {
    QString storageFolder;
    /// Read-only; holds the reader bundles and the default cover under data/.
    QString installFolder;
    ScreenFacts screen;
    /// Chooses the port for each listen of the loopback server.
    std::function<quint16()> pickPort;
    Clock &clock;
    WebViewFactory &webViews;
    Lifecycle &lifecycle;
    Clipboard &clipboard;
    UrlOpener &urlOpener;
    KeyStore &keyStore;
};
