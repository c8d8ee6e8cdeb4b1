#pragma once
// Date picker: holds a date number with its time of day; the user edits the date
// and the time of day stays. A date set by code fires no change event.
#include "platform/datetime.h"
#include "vcl/control.h"

class QDateEdit;

namespace vcl {

class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TComponent* owner);

  platform::TDateTime DateTime() const { return value_; }
  void SetDateTime(platform::TDateTime value);

  TNotifyEvent OnChange;  // only for the user's edits

 private:
  QDateEdit* Edit() const;
  platform::TDateTime value_ = 0;
};

}  // namespace vcl
