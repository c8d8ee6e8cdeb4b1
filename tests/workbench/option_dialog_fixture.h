#pragma once
// The option dialog driven as the user drives it: typing into a field, clicking a
// radio button, picking a date; and the text a field shows for a value.
#include <QAbstractButton>
#include <QDateEdit>

#include "platform/datetime.h"
#include "platform/floattext.h"
#include "workbench/windows/edit_option_form.h"

namespace workbenchtest {

// The user's click: a radio button that is checked already gives no click event.
inline void UserClick(vcl::TButtonControl* button) { static_cast<QAbstractButton*>(button->Widget())->click(); }

// The field's text as the user leaves it after typing (each keystroke raises the
// change event; the last one is what counts here).
inline void UserType(vcl::TRxSpinEdit* field, const QString& text) { field->SetText(text); }

// The user picks another day; the picker keeps its time of day.
inline void UserPickDate(vcl::TDateTimePicker* picker, platform::TDateTime day) {
  static_cast<QDateEdit*>(picker->Widget())->setDate(platform::DateOf(day));
}

// Four decimals, as the fields show values.
inline QString Shown(double value) { return platform::FormatFixed(value, 4); }

}  // namespace workbenchtest
