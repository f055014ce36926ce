#pragma once

#include "localserver/services/IService.h"

/// Serves the files below one folder, with conditional replies and single byte ranges.
class FileService : public IService
{
public:
    explicit FileService(QString root) : m_root(std::move(root)) {}

    void doService(const HttpRequest &request, HttpResponse &response) override;

    /// Whether a folder without an index page is listed rather than forbidden.
    bool autoIndex = false;

private:
    void serveFolder(const QString &path, const QString &folder, const HttpRequest &request,
                     HttpResponse &response) const;

    QString m_root;
};
