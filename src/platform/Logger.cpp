#include "platform/Logger.h"

QString Logger::asOneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x20 || code == 0x7f || code == QChar::LineSeparator || code == QChar::ParagraphSeparator)
            line += QString("\\u%1").arg(int(code), 4, 16, QChar('0'));
        else
            line += character;
    }
    return line;
}
