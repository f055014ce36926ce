/*
 * Reads the arguments, checks the storage folder, starts the toolkit, and then either hands its
 * URL to a running instance or opens the window and enters the event loop. The app itself starts
 * only after the first frame or a short wait. Failures caught here are reported on stderr and give
 * a non-zero exit status.
 */
#include "AppWindow.h"
#include "BreloBook.h"
#include "platform/AppDescriptor.h"
#include "platform/LaunchOptions.h"
#include "platform/PeerSocket.h"
#include "platform/SingleInstance.h"
#include "platform/qt/EngineWebView.h"
#include "platform/qt/SystemLifecycle.h"
#include "platform/qt/SystemServices.h"
#include "store/BreloData.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <iostream>

namespace {

int complain(const QString &problem, int status = 1)
{
    std::cerr << "brelo: " << problem.toStdString() << '\n';
    return status;
}

int tell(const QString &text)
{
    std::cout << text.toStdString() << '\n';
    return 0;
}

bool canWriteTo(const QString &folder)
{
    // Only a real attempt shows that files can be made here; the probe file is removed at the end
    // of the expression.
    return QDir().mkpath(folder) && QTemporaryFile(folder + "/probe").open();
}

/// Runs `action` once the window has been drawn; a window that opens minimised never is, so not only then.
void afterFirstFrame(QQuickWindow &window, Clock &clock, const std::function<void()> &action)
{
    // Serves as the context of both waits. Whichever ends first deletes it, which cancels the
    // other, so the action runs once.
    auto *pending = new QObject(&window);
    const auto once = [pending, action] {
        delete pending;
        action();
    };
    // The zero delay moves the action out of the signal into a later turn of the event loop.
    // Further frames may queue more delays, which go with the context as well.
    QObject::connect(&window, &QQuickWindow::frameSwapped, pending,
                     [&clock, pending, once] { clock.after(0ms, pending, once); });
    clock.after(1s, pending, once);
}

int run(const LaunchOptions &options, const QString &storageFolder, SingleInstance &instance)
{
    // Locals are destroyed in reverse, so the content and the app go before the window, clock and
    // services they were given.
    QQuickView window;
    SystemClock clock;
    EngineWebViewFactory webViews(window, StorageLayout(storageFolder).webProfile());
    SystemLifecycle lifecycle(window);
    SystemClipboard clipboard;
    SystemUrlOpener urlOpener;
    SystemKeyStore keyStore;

    BreloData::useSites(options.sites);
    BreloBook app({.storageFolder = storageFolder,
                   .installFolder = systemInstallFolder(),
                   .screen = options.applyTo(systemScreenFacts()),
                   .pickPort = HttpListener::randomPort,
                   .clock = clock,
                   .webViews = webViews,
                   .lifecycle = lifecycle,
                   .clipboard = clipboard,
                   .urlOpener = urlOpener,
                   .keyStore = keyStore});
    AppWindow content(window, app);

    // A signal reaches only receivers that are already connected, so this comes after the app and
    // its content are built.
    emit lifecycle.invoked(options.url);
    // The instance outlives this function. With the lifecycle as context, the connection ends
    // before the captured window does.
    QObject::connect(&instance, &SingleInstance::received, &lifecycle, [&](const QString &url) {
        window.raise();
        window.requestActivate();
        emit lifecycle.invoked(url);
    });
    afterFirstFrame(window, clock, [&] {
        // An exception must not pass through Qt's event loop, so a runtime_error becomes an exit
        // status here and exec returns 1.
        try {
            app.start();
            content.buildScreens();
        } catch (const std::runtime_error &error) {
            QCoreApplication::exit(complain(error.what()));
        }
    });
    window.show();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Read before the toolkit starts, which needs a display.
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const LaunchOptions options = LaunchOptions::parse(arguments);
    switch (options.action) {
    case LaunchOptions::Action::Refuse:
        return complain(options.problem, 2);
    case LaunchOptions::Action::Help:
        return tell(LaunchOptions::usage());
    case LaunchOptions::Action::Version:
        return tell("Brelo " + AppDescriptor::versionNumber());
    case LaunchOptions::Action::Run:
        break;
    }
    // A desktop may start programs with a soft limit of descriptors as low as the server's own bound.
    PeerSocket::raiseDescriptorLimit();

    // The default storage path contains the application name, so the name is set before the path
    // is asked for.
    QCoreApplication::setApplicationName(AppDescriptor::id());
    const QString storageFolder = options.storage.isEmpty()
                                      ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                      : options.storage;
    if (!canWriteTo(storageFolder))
        return complain("cannot write to the storage folder " + storageFolder);

    // The engine would read switches of its own from the command line, so it sees only the program's name.
    int toolkitArgc = 1;
    EngineWebViewFactory::prepareEngine();
    // Qt keeps a reference to the argument count, so that variable must live as long as the
    // toolkit.
    const QGuiApplication toolkit(toolkitArgc, argv);
    QGuiApplication::setDesktopFileName(AppDescriptor::id());
    QGuiApplication::setWindowIcon(QIcon(":/Brelo/components/parva/assets/images/brelo.svg"));

    SingleInstance instance(storageFolder);
    using enum SingleInstance::Outcome;
    // Status 0 means that the running instance took the URL; an outcome other than these two is
    // reported and gives 1.
    if (const auto outcome = instance.claimOrHandOver(options.url); outcome != First)
        return outcome == HandedOver ? 0 : complain("another brelo uses " + storageFolder);
    try {
        return run(options, storageFolder, instance);
    } catch (const std::exception &error) {
        return complain(error.what());
    }
}
