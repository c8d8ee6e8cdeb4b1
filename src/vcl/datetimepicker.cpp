/*
 * Keeps a full date-time value beside a calendar-popup QDateEdit that shows only its date. User
 * edits replace the date part, keep the time part and fire OnChange. Values set by code update the
 * editor silently.
 */
#include "vcl/datetimepicker.h"

#include <QDateEdit>
#include <QSignalBlocker>

#include "vcl/application.h"

namespace vcl {

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner, new QDateEdit) {
  Edit()->setCalendarPopup(true);
  Edit()->setDisplayFormat(platform::ShortDateFormat());
  Edit()->setMinimumDate(QDate(100, 1, 1));
  SetDateTime(platform::Now());
  QObject::connect(Edit(), &QDateEdit::dateChanged, [this](const QDate& date) {
    // The user's new date is combined with the time part of the held value, so the time survives
    // the edit.
    value_ = platform::EncodeDateTime(date, platform::TimeOf(value_));
    Fire(OnChange, this);
  });
}

QDateEdit* TDateTimePicker::Edit() const { return static_cast<QDateEdit*>(Widget()); }

void TDateTimePicker::SetDateTime(platform::TDateTime value) {
  value_ = value;
  // Blocking the editor's signals keeps the handler above from firing OnChange for values set by
  // code.
  const QSignalBlocker block(Edit());
  Edit()->setDate(platform::DateOf(value));
}

}  // namespace vcl
