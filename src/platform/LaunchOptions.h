#pragma once

#include "platform/ScreenFacts.h"
#include "platform/Sites.h"

#include <QStringList>

#include <optional>

/// The command line.
struct LaunchOptions {
    enum class Action { Run, Help, Version, Refuse };

    Action action = Action::Run;
    QString problem; ///< one line on why the command line is refused
    QString storage; ///< empty for the user's standard data folder
    QString os;      ///< "mac", "windows", "ios", "android", or empty for the real system
    std::optional<QSize> size;
    std::optional<double> dpi;
    Sites sites = Sites::compiledIn();
    QString url; ///< a URL of the application's scheme, as it was given

    /// `arguments` come without the program's name.
    static LaunchOptions parse(const QStringList &arguments);
    static QString usage();

    /// The real facts with those replaced that an option names.
    ScreenFacts applyTo(ScreenFacts facts) const;
};
