#pragma once
// Date numbers: days since 1899-12-30 as a double, the fraction being the time
// of day. For dates before the epoch the whole part counts days back and the
// fraction still counts the time forward (-1.25 is 1899-12-29 06:00).
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

namespace platform {

using TDateTime = double;

QDate DateEpoch();  // 1899-12-30

TDateTime EncodeDateTime(const QDate& date, const QTime& time = QTime(0, 0));
TDateTime DateTimeFromQDateTime(const QDateTime& local);
// A value that is no date (not a number, infinite, beyond 1e15 days) gives an invalid
// date and midnight.
QDate DateOf(TDateTime value);
QTime TimeOf(TDateTime value);
QDateTime ToQDateTime(TDateTime value);  // local time

// The locale's short date format with the year in four digits: how dates are shown
// in the date pickers and in lists.
QString ShortDateFormat();
// The date of `value` in that format; empty for a value that names no calendar date
// (not a number, or too far from the epoch).
QString FormatShortDate(TDateTime value);

// "Now" of both programs; a test can pin it.
TDateTime Now();
void SetNowForTest(std::optional<TDateTime> value);

}  // namespace platform
