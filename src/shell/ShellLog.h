#pragma once

#include "platform/Logger.h"

/// The logger of the application object and of the classes that do its jobs.
inline const Logger &shellLog()
{
    static const Logger logger("BreloBook");
    return logger;
}
