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

/// Whether a host, as a Host header or a URL names it, with or without its port, is this device's loopback
/// address: 127.0.0.1, localhost or [::1].
bool isLoopbackHost(QStringView host);

/// Whether a web address leads to this device, however its host is written: a loopback address of either
/// family, an unspecified one (which reaches this device too), `localhost` or a name within it.
bool leadsToThisDevice(const QString &address);

/// The address up to its first "?" or "#". What follows may hold secrets and is never logged.
QString withoutQuery(const QString &address);

/// The address of a navigation as the page wrote it. When a part of it (up to "?", the query, the fragment)
/// holds a "%" that starts no escape, QUrl writes every "%" of that part as "%25", which hides an escape such
/// as "%u0067" from the one decoding that a marker gets. Such a part gets its "%" back.
QString asWritten(const QString &engineAddress);

} // namespace Address
