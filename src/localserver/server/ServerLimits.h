#pragma once

#include "platform/Clock.h"

#include <QtGlobal>

#include <algorithm>

/// What one client may cost the server. Every page on the device can reach it, so none may hold memory or
/// connections for long.
namespace ServerLimits {

/// The longest head of one request, its empty line included.
constexpr qsizetype headLimit = 8192;
/// No endpoint reads a body: one up to this length is dropped as it arrives, a longer one refused with 413.
constexpr qint64 bodyLimit = 64 << 10;
/// A connection that completes no request within such a span, and whose peer takes no byte of a reply in it,
/// is closed; one that has ended its output waits as long for its peer to close. A reader's connection waits
/// between pages; a stalled one frees its place.
constexpr Clock::Duration requestTimeout = 15s;
/// A reply whose reader shows no progress gets this long, as long as no client waits for a place. A loopback
/// receiver that takes less than 64 KiB at a time shows none until it has freed that much, so a reader at
/// 1 kB/s looks stalled for a minute, as a media player with a full buffer does.
constexpr Clock::Duration slowReaderTimeout = 2min;
/// The connections served at once. A web engine opens six to a host, a media player a few more; beyond the
/// bound new clients wait, not refused, in the listen backlog until a place frees, and while they may wait
/// each reply closes its connection so that a client that keeps its own does not hold the others off for
/// ever.
constexpr int connectionLimit = 256;
/// The descriptors kept beyond the connections for the database, the book files and the web engine, which
/// holds about a hundred while a book is open.
constexpr int descriptorReserve = 128;
/// The connections served at once by a process that may hold `descriptors` of them in all. Should the rest
/// of the application take more than the reserve, accepting waits for descriptors to free.
constexpr int connectionBound(qint64 descriptors)
{
    return int(std::clamp<qint64>(descriptors - descriptorReserve, 16, connectionLimit));
}
/// Out of descriptors, accepting pauses this long, unless a connection closes first.
constexpr Clock::Duration descriptorRetry = 250ms;
/// While clients wait for a place, a connection on which nothing has been under way for this long gives its
/// place up: its peer has neither asked nor read. One whose request or reply is under way, however slowly,
/// keeps it.
constexpr Clock::Duration idleGrace = 1s;
/// The connections that the system completes and holds for the server beyond those served.
constexpr int listenBacklog = 1024;

} // namespace ServerLimits
