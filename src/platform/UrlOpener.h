#pragma once

#include <QString>

/// Hands an address to the operating system, for the browser or the application that owns its scheme.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    /// An address that may not be opened outside is logged and left alone.
    void open(const QString &address);
    /// The same for an address that a page asked for, which must not lead to this device either.
    void openForPage(const QString &address);

private:
    void openIf(bool allowed, const QString &address);
    virtual void handOver(const QString &address) = 0;
};
