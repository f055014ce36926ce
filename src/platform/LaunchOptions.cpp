#include "platform/LaunchOptions.h"

#include "platform/Addresses.h"
#include "platform/AppDescriptor.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

struct SystemWords {
    QString osDescription;
    QString versionText;
};

const QMap<QString, SystemWords> systems{{"mac", {"Mac", "MAC"}},
                                         {"windows", {"Windows", "WIN"}},
                                         {"ios", {"iPhone", "IOS"}},
                                         {"android", {"Linux", "AND"}}};

bool takeStorage(LaunchOptions &options, const QString &value)
{
    options.storage = value;
    return !value.isEmpty();
}

bool takeOs(LaunchOptions &options, const QString &value)
{
    options.os = value;
    return systems.contains(value);
}

bool takeSize(LaunchOptions &options, const QString &value)
{
    const auto match = QRegularExpression(R"(\A([1-9]\d{2,3})x([1-9]\d{2,3})\z)").match(value);
    options.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return match.hasMatch();
}

bool takeDpi(LaunchOptions &options, const QString &value)
{
    options.dpi = value.toDouble();
    return *options.dpi >= 50 && *options.dpi <= 1000;
}

bool takeSite(LaunchOptions &options, const QString &value)
{
    QString *site = options.sites.byRole(value.section('=', 0, 0));
    const QString address = value.section('=', 1);
    const QUrl url(address);
    if (!site || !Address::isWeb(address) || url.path().size() > 1 || url.hasQuery() || url.hasFragment())
        return false;
    *site = Address::origin(address);
    return true;
}

struct ValueOption {
    bool (*take)(LaunchOptions &, const QString &);
    const char *expected;
};

const QMap<QString, ValueOption> valueOptions{
    {"--storage", {takeStorage, "a folder"}},
    {"--os", {takeOs, "mac, windows, ios or android"}},
    {"--size", {takeSize, "a size in pixels, such as 1024x768"}},
    {"--dpi", {takeDpi, "a number from 50 to 1000"}},
    {"--site",
     {takeSite, "account, library, proxy, home or badges, then = and an http(s) address without a path"}}};

} // namespace

LaunchOptions LaunchOptions::parse(const QStringList &arguments)
{
    LaunchOptions options;
    for (qsizetype next = 0; next < arguments.size();) {
        const QString &argument = arguments[next++];
        if (argument == "--help" || argument == "-h")
            return {.action = Action::Help};
        if (argument == "--version")
            return {.action = Action::Version};
        if (argument.startsWith(AppDescriptor::urlScheme)) {
            options.url = argument;
            continue;
        }
        const QString name = argument.section('=', 0, 0);
        const auto option = valueOptions.find(name);
        if (option == valueOptions.end())
            return {.action = Action::Refuse, .problem = "unknown argument " + name + "; see --help"};
        const QString value = name == argument ? arguments.value(next++) : argument.section('=', 1);
        if (!option->take(options, value))
            return {.action = Action::Refuse, .problem = name + " takes " + option->expected};
    }
    return options;
}

QString LaunchOptions::usage()
{
    return R"(Usage: brelo [options] [rezazizerer://...]
An e-book reader for course books with tests and badges.

  --storage DIR    where books and records are kept (default: your data folder)
  --os SYSTEM      behave as on mac, windows, ios or android
  --size WxH       the size of the window (default: 1024x768)
  --dpi N          the screen density to lay out for
  --site ROLE=URL  the address, without a path, of an online service:
                   account, library, proxy, home or badges
  --help           show this text
  --version        show the version)";
}

ScreenFacts LaunchOptions::applyTo(ScreenFacts facts) const
{
    if (!os.isEmpty()) {
        facts.osDescription = systems[os].osDescription;
        facts.versionText = systems[os].versionText;
    }
    if (size) // stands for a device whose screen the application fills
        facts.area = facts.resolution = *size;
    facts.dpi = dpi.value_or(facts.dpi);
    return facts;
}
