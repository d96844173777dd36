// Day counts (day 0 = 30 December 1899) and the fixed date formats of the program.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace ko {

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

double dayCount(const QDate& date);
// The calendar date of a day count; the time of day is cut off.
QDate dateOf(double days);
// Day of the week, 1 = Monday to 7 = Sunday.
int weekdayOf(double days);

// Whether the date pickers take the date: 1 January 1900 to 31 December 9999.
bool pickerTakes(double days);

bool isWednesday(double days);
bool isSaturdayOrSunday(double days);

// The short weekday name of `locale` as it stands alone: "Sa", "Mi" in German, "Sat", "Wed" in English. The
// drawing headers take the system's locale for it, never the interface language's.
QString shortWeekdayName(int dayOfWeek, const QLocale& locale);
// "Samstag", ...: always German.
QString longWeekdayName(int dayOfWeek);

QString formatDdMmYyyy(double days);  // 05.06.2021
// The short weekday name of `locale`, then the date in the fixed format: "Sa 05.06.21" in German.
QString formatDddDdMmYy(double days, const QLocale& locale);
QString formatDdddDdMmYy(double days);  // Samstag 05.06.21
QString formatYyyymmdd(double days);    // 20210605

// Accepts YYYY-MM-DD and dd.mm.yyyy (also d.m.yyyy).
std::optional<QDate> parseDate(const QString& text);

}  // namespace ko
