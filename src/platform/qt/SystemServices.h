#pragma once

#include "platform/Clipboard.h"
#include "platform/KeyStore.h"
#include "platform/ScreenFacts.h"
#include "platform/UrlOpener.h"

ScreenFacts systemScreenFacts();

/// Where the files that ship with the program lie, found from the program's own place.
QString systemInstallFolder();

class SystemClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
};

class SystemUrlOpener : public UrlOpener
{
    void handOver(const QString &address) override;
};

class SystemKeyStore : public KeyStore
{
public:
    void read(std::function<void(Answer, const QByteArray &key)> done) override;
    void write(const QByteArray &key, std::function<void(bool stored)> done) override;
};
