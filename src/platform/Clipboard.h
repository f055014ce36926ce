#pragma once

#include <QString>

class Clipboard
{
public:
    virtual ~Clipboard() = default;

    /// Replaces whatever the clipboard holds by this plain text.
    virtual void setText(const QString &text) = 0;
};
