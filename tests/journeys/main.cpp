#include "platform/qt/EngineWebView.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    useHeadlessPlatform();
    // Sites of other names than loopback's, still on this computer (Journey::elsewhere).
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --host-resolver-rules=\"MAP *.test 127.0.0.1\"");
    EngineWebViewFactory::prepareEngine();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
