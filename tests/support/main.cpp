/*
 * Runs all tests, choosing the display platform before QGuiApplication reads that choice.
 */
#include "support/TestEnvironment.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    useHeadlessPlatform();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
