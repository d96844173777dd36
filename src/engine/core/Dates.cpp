// Day counts and date formats.
#include "core/Dates.h"

#include <QRegularExpression>
#include <cmath>

namespace ko {

namespace {
// Dates are held as doubles counted in days from this day zero. dayCount goes from calendar to
// count and dateOf goes back; the weekday tests and formatters go through dateOf, so a count it
// refuses gives them an invalid date: weekday 0, which is neither Wednesday nor weekend, and no
// date text. parseDate works apart from the counts and turns typed text straight into a calendar
// date.
const QDate kDayZero(1899, 12, 30);
}

// Working from the floor makes negative values follow the same rule: 2.5 gives 2, 3.5 gives 4, and
// -2.5 has floor -3, which is odd, so it gives -2.
double roundHalfEven(double value) {
    double whole = std::floor(value);
    double fraction = value - whole;
    if (fraction > 0.5) return whole + 1;
    if (fraction < 0.5) return whole;
    return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

double dayCount(const QDate& date) { return static_cast<double>(kDayZero.daysTo(date)); }

QDate dateOf(double days) {
    // NaN, infinities and huge counts end here as an invalid date, before the cast to an integer
    // could overflow.
    if (!std::isfinite(days) || std::fabs(days) > 4e6) return {};
    // Floor, not truncation, keeps a time before day zero on its own day: -0.25 belongs to day -1.
    return kDayZero.addDays(static_cast<qint64>(std::floor(days)));
}

int weekdayOf(double days) { return dateOf(days).dayOfWeek(); }

bool pickerTakes(double days) {
    const double first = 2;       // 1 January 1900
    const double last = 2958465;  // 31 December 9999
    return days >= first && days <= last;
}

bool isWednesday(double days) { return weekdayOf(days) == 3; }

bool isSaturdayOrSunday(double days) { return weekdayOf(days) >= 6; }

QString shortWeekdayName(int dayOfWeek, const QLocale& locale) {
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? locale.standaloneDayName(dayOfWeek, QLocale::ShortFormat)
                                            : QString();
}

QString longWeekdayName(int dayOfWeek) {
    static const char* names[] = {"",           "Montag",  "Dienstag", "Mittwoch",
                                  "Donnerstag", "Freitag", "Samstag",  "Sonntag"};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromLatin1(names[dayOfWeek]) : QString();
}

QString formatDdMmYyyy(double days) { return dateOf(days).toString(QStringLiteral("dd.MM.yyyy")); }

QString formatDddDdMmYy(double days, const QLocale& locale) {
    QDate d = dateOf(days);
    return shortWeekdayName(d.dayOfWeek(), locale) + QLatin1Char(' ') +
           d.toString(QStringLiteral("dd.MM.yy"));
}

QString formatDdddDdMmYy(double days) {
    QDate d = dateOf(days);
    return longWeekdayName(d.dayOfWeek()) + QLatin1Char(' ') + d.toString(QStringLiteral("dd.MM.yy"));
}

QString formatYyyymmdd(double days) { return dateOf(days).toString(QStringLiteral("yyyyMMdd")); }

std::optional<QDate> parseDate(const QString& text) {
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression german(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    QString t = text.trimmed();
    QDate d;
    if (auto m = iso.match(t); m.hasMatch())
        d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    else if (auto g = german.match(t); g.hasMatch())
        d = QDate(g.captured(3).toInt(), g.captured(2).toInt(), g.captured(1).toInt());
    // The patterns check only the shape: 31.02.2021 matches but makes an invalid date, and text
    // matching neither pattern leaves d invalid as well.
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace ko
