/*
 * Runs the services as a console program. The compiled-in addresses are overridden by the --site
 * options, those on loopback are served, and one line on standard output then tells the resulting
 * addresses. A bad option ends the program with 2 before any port is opened.
 */
#include "platform/Addresses.h"
#include "sites/StandInSites.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTextStream>

namespace {

void complain(const QString &message)
{
    QTextStream(stderr) << "brelo-sites: " << message << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption state("state", "The folder that keeps the learners' data.", "DIR",
                                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption site("site", "The address of account, library, proxy, home or badges.",
                                  "ROLE=URL");
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays those of Brelo's online services whose address is on loopback.");
    parser.addHelpOption();
    parser.addOptions({state, site});
    parser.process(application);

    Sites addresses = Sites::compiledIn();
    for (const QString &value : parser.values(site)) {
        QString *address = addresses.byRole(value.section('=', 0, 0));
        const QString origin = Address::origin(value.section('=', 1));
        if (!address || origin.isEmpty()) {
            complain("--site needs a role and a web address, not " + value);
            return 2;
        }
        *address = origin;
    }

    // One line below says what the server would say for each port in use.
    QLoggingCategory::setFilterRules("qt.httpserver.critical=false");
    StandInSites sites(parser.value(state));
    const bool complete = sites.listen(addresses);
    if (!complete)
        complain("leaving the ports that are in use to whatever listens there");
    // With no role served, the result is success if no address was on loopback, and failure if
    // each port that was wanted could not be had.
    if (sites.servedRoles().isEmpty())
        return complete ? 0 : 1;

    // The server changed its own copy of the addresses, so the ports actually taken must be read
    // back.
    addresses = sites.addresses();
    QStringList served;
    for (const QString &role : sites.servedRoles())
        served.append(role + '=' + *addresses.byRole(role));
    QTextStream(stdout) << "Stand-in sites ready: " << served.join(' ') << Qt::endl;
    return QCoreApplication::exec();
}
