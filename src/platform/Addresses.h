#pragma once

#include <QString>

/// The checks that an address from outside passes before anything loads or opens it.
namespace Address {

/// An http or https address with a host: all that a web view loads or the application fetches on request.
bool isWeb(const QString &address);

/// Whether the operating system may be asked to open it: any scheme but file and javascript, never a bare
/// path.
bool mayOpenOutside(const QString &address);

/// Whether the operating system may open it for a page: as `mayOpenOutside`, but never an address of this
/// device, which a browser would ask as if the learner had typed it, past every check of this server's.
bool mayOpenForPage(const QString &address);

/// Whether the address leads to this device, however its host is spelled: the loopback range, an address
/// that the system takes for any of its own (0.0.0.0, [::]), localhost and the names under it, with or
/// without a final dot; also a web address without a host, in which a browser takes what follows the
/// scheme for the host, and such an address inside another (view-source:http://…).
bool leadsToThisDevice(const QString &address);

/// Scheme, host and port as a page sees them in `location.origin`; empty for anything but a web address.
QString origin(const QString &address);

/// Whether a host, as a Host header or a URL names it, with or without its port, is this device's loopback
/// address: 127.0.0.1, localhost or [::1].
bool isLoopbackHost(QStringView host);

/// The address up to its first "?" or "#". What follows may hold secrets and is never logged.
QString withoutQuery(const QString &address);

/// The address of a navigation as the page wrote it. When a part of it (up to "?", the query, the fragment)
/// holds a "%" that starts no escape, QUrl writes every "%" of that part as "%25", which hides an escape such
/// as "%u0067" from the one decoding that a marker gets. Such a part gets its "%" back.
QString asWritten(const QString &engineAddress);

} // namespace Address
