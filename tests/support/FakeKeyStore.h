/*
 * Keeps one key in a public field and calls `done` before read or write returns.
 */
#pragma once

#include "platform/KeyStore.h"

/// A credential store in memory that answers at once.
class FakeKeyStore : public KeyStore
{
public:
    bool available = true;
    QByteArray key;

    void read(std::function<void(Answer, const QByteArray &)> done) override
    {
        // An empty key counts as not found, so writing one amounts to removing it.
        if (available)
            done(key.isEmpty() ? Answer::NotFound : Answer::Found, key);
        else
            done(Answer::Unavailable, {});
    }

    void write(const QByteArray &newKey, std::function<void(bool)> done) override
    {
        if (available)
            key = newKey;
        // A failed write leaves the former key in place.
        done(available);
    }
};
