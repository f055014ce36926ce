/*
 * Walks through the text once, copies what lies between the tags, and calls itself for the inside
 * of each section.
 */
#include "sites/Template.h"

#include <QJsonArray>
#include <QRegularExpression>

QString fillTemplate(const QString &text, const QJsonObject &values)
{
    // The \3 ties a section's end to its own name, so sections of different names can nest.
    static const QRegularExpression tag(R"(\{\{(\w+)\}\}|\{\{([#^])(\w+)\}\}(.*?)\{\{/\3\}\})",
                                        QRegularExpression::DotMatchesEverythingOption);
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : tag.globalMatch(text)) {
        filled += text.mid(done, match.capturedStart() - done);
        done = match.capturedEnd();
        if (match.hasCaptured(1)) {
            filled += values[match.captured(1)].toString().toHtmlEscaped();
            continue;
        }

        const QJsonValue value = values[match.captured(3)];
        // A text such as "yes" gives one round over the same values, an empty text or a missing
        // name none. In a list, each object is the whole set of values for its round, so outer
        // names read as empty there.
        QJsonArray rounds = value.toString().isEmpty() ? value.toArray() : QJsonArray{values};
        if (match.captured(2) == "^")
            rounds = rounds.isEmpty() ? QJsonArray{values} : QJsonArray();
        for (const QJsonValue round : std::as_const(rounds))
            filled += fillTemplate(match.captured(4), round.toObject());
    }
    return filled + text.mid(done);
}
