#pragma once

#include "components/LayoutMetrics.h"
#include "platform/ScreenFacts.h"

/// What the application works out about the device before any screen exists.
namespace DeviceSetup {

/// Records the device type, the system and its reader in the shared state, and gives the layout sizes.
LayoutMetrics classify(const ScreenFacts &screen);

/// The text before the first blank; all of it when it has none or begins with one.
QString returnFirstWord(const QString &text);

} // namespace DeviceSetup
