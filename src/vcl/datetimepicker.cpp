#include "vcl/datetimepicker.h"

#include <QDateEdit>
#include <QLocale>
#include <QSignalBlocker>

#include "vcl/application.h"

namespace vcl {
namespace {

// The locale's short date format, with the year in four digits.
QString ShortDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains("yyyy")) format.replace("yy", "yyyy");
  return format;
}

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner, new QDateEdit) {
  Edit()->setCalendarPopup(true);
  Edit()->setDisplayFormat(ShortDateFormat());
  Edit()->setMinimumDate(QDate(100, 1, 1));
  SetDateTime(platform::Now());
  QObject::connect(Edit(), &QDateEdit::dateChanged, [this](const QDate& date) {
    value_ = platform::EncodeDateTime(date, platform::TimeOf(value_));
    Fire(OnChange, this);
  });
}

QDateEdit* TDateTimePicker::Edit() const { return static_cast<QDateEdit*>(Widget()); }

void TDateTimePicker::SetDateTime(platform::TDateTime value) {
  value_ = value;
  const QSignalBlocker block(Edit());
  Edit()->setDate(platform::DateOf(value));
}

}  // namespace vcl
