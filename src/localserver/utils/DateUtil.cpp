/*
 * Turns HTTP dates into UTC instants and back, with English name tables shared by both directions,
 * so the user's locale plays no part.
 */
#include "localserver/utils/DateUtil.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

constexpr std::array days{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

namespace DateUtil {

std::optional<QDateTime> fromRFC822(const QString &text)
{
    // Text may follow the zone unless it begins with a capital letter, and the weekday is not
    // compared with the date.
    static const QRegularExpression form(
        R"(\A[A-Z][a-z]{2}, (\d\d?) (\w{3}) (\d{2,4}) (\d\d):(\d\d):(\d\d) (?:GMT|UTC)(?![A-Z]))");
    const QRegularExpressionMatch match = form.match(text);
    // Without a match the captured name is empty, so this lookup also refuses any other form.
    const auto month = std::find(months.begin(), months.end(), match.captured(2));
    if (month == months.end())
        return std::nullopt;

    const auto field = [&](int group) { return match.capturedView(group).toInt(); };
    const int year = field(3) < 100 ? 1900 + field(3) : field(3);
    // Counting days from the first of the month carries an overlong day: 30 Feb 2015 is 1 Feb plus
    // 29 days, 2 March.
    return QDate(year, int(month - months.begin()) + 1, 1)
        .addDays(field(1) - 1)
        .startOfDay(Qt::UTC)
        .addSecs(field(4) * 3600 + field(5) * 60 + field(6));
}

QString toRFC822(const QDateTime &instant)
{
    const QDateTime utc = instant.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    // An invalid date has weekday 0, which would index before the table.
    if (!date.isValid())
        return {};
    std::array<char, 64> text;
    std::snprintf(text.data(), text.size(), "%s, %02d %s %d %02d:%02d:%02d GMT", days[date.dayOfWeek() - 1],
                  date.day(), months[date.month() - 1], date.year(), time.hour(), time.minute(),
                  time.second());
    return QString::fromLatin1(text.data());
}

} // namespace DateUtil
