#pragma once

#include <QString>

/// The checks that an address from outside passes before anything loads or opens it.
namespace Address {

/// An http or https address with a host: all that a web view loads or the application fetches on request.
bool isWeb(const QString &address);

/// Whether the operating system may be asked to open it: any scheme but file and javascript, never a bare
/// path.
bool mayOpenOutside(const QString &address);

/// Scheme, host and port as a page sees them in `location.origin`; empty for anything but a web address.
QString origin(const QString &address);

/// The address up to its first "?" or "#". What follows may hold secrets and is never logged.
QString withoutQuery(const QString &address);

} // namespace Address
