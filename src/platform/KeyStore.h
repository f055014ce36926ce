#pragma once

#include <QByteArray>

#include <functional>

/// The system's credential store, which keeps one secret key for the application. It answers later, or never.
class KeyStore
{
public:
    enum class Answer { Found, NotFound, Unavailable };

    virtual ~KeyStore() = default;

    virtual void read(std::function<void(Answer, const QByteArray &key)> done) = 0;
    virtual void write(const QByteArray &key, std::function<void(bool stored)> done) = 0;
};
