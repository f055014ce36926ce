#include "platform/qt/EngineWebView.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    useHeadlessPlatform();
    EngineWebViewFactory::prepareEngine();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
