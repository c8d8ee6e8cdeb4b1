/*
 * Converts between Qt dates and times and date numbers, formats dates in the locale's short
 * format, and gives "now", which SetNowForTest can pin.
 */
#include "platform/datetime.h"

#include <QLocale>
#include <cmath>

namespace platform {
namespace {
constexpr double kMsecsPerDay = 86400000.0;
std::optional<TDateTime> g_pinnedNow;
}  // namespace

QDate DateEpoch() { return QDate(1899, 12, 30); }

TDateTime EncodeDateTime(const QDate& date, const QTime& time) {
  const double days = static_cast<double>(DateEpoch().daysTo(date));
  const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / kMsecsPerDay : 0.0;
  // Before the epoch the fraction is subtracted, so the time still counts forward: 1899-12-29
  // 06:00 is days -1 and fraction 0.25, giving -1.25.
  return days >= 0 ? days + fraction : days - fraction;
}

TDateTime DateTimeFromQDateTime(const QDateTime& local) { return EncodeDateTime(local.date(), local.time()); }

namespace {
// A damaged date number (from a file): not a number, infinite, or beyond any day count.
bool NoDate(TDateTime value) { return !(std::fabs(value) < 1e15); }
}  // namespace

QDate DateOf(TDateTime value) {
  if (NoDate(value)) return QDate();
  // trunc rounds toward zero, so -1.25 gives -1, which is 1899-12-29.
  return DateEpoch().addDays(static_cast<qint64>(std::trunc(value)));
}

QTime TimeOf(TDateTime value) {
  if (NoDate(value)) return QTime(0, 0);
  // For -1.25 this is |-1.25 - (-1)| = 0.25, which is 06:00.
  const double fraction = std::fabs(value - std::trunc(value));
  auto msecs = static_cast<int>(std::llround(fraction * kMsecsPerDay));
  // A fraction that rounds up to a whole day stays at 23:59:59.999 instead of becoming midnight.
  if (msecs >= 86400000) msecs = 86400000 - 1;
  return QTime::fromMSecsSinceStartOfDay(msecs);
}

QDateTime ToQDateTime(TDateTime value) { return QDateTime(DateOf(value), TimeOf(value)); }

QString ShortDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // A two-digit year such as "dd.MM.yy" becomes "dd.MM.yyyy".
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

QString FormatShortDate(TDateTime value) {
  const QDate date = DateOf(value);
  return date.isValid() ? QLocale().toString(date, ShortDateFormat()) : QString();
}

TDateTime Now() {
  if (g_pinnedNow) return *g_pinnedNow;
  return DateTimeFromQDateTime(QDateTime::currentDateTime());
}

void SetNowForTest(std::optional<TDateTime> value) { g_pinnedNow = value; }

}  // namespace platform
