#pragma once

#include "platform/Clock.h"

#include <QtGlobal>

/// What one client may cost the server. Every page on the device can reach it, so none may hold memory or
/// connections for long.
namespace ServerLimits {

/// The longest head of one request, its empty line included.
constexpr qsizetype headLimit = 8192;

} // namespace ServerLimits
