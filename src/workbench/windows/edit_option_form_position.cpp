// The exchange between a position record and the option dialog's fields, one row per
// record field in the order action, type, count, strike, underlying price, price,
// volatility, purchase date, expiry date, deactivation: LoadPosition walks it into
// the dialog, StorePosition back into the record.
#include <QScopedValueRollback>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "workbench/windows/edit_option_form.h"

namespace {

using Form = TEditOptionForm;

constexpr double kDaysToExpiry = 45;

struct FieldExchange {
  void (*load)(Form& d, const OptionPosition& p);
  void (*store)(const Form& d, OptionPosition& p);
};

// A flag shown by two radio buttons: `Set` is checked when it is set, else `Clear`.
template <std::uint8_t OptionPosition::*Flag, vcl::TRadioButton* Form::*Set, vcl::TRadioButton* Form::*Clear>
constexpr FieldExchange Choice() {
  return {[](Form& d, const OptionPosition& p) { (p.*Flag != 0 ? d.*Set : d.*Clear)->SetChecked(true); },
          [](const Form& d, OptionPosition& p) { p.*Flag = (d.*Set)->Checked(); }};
}

template <std::uint8_t OptionPosition::*Flag, vcl::TCheckBox* Form::*Box>
constexpr FieldExchange Check() {
  return {[](Form& d, const OptionPosition& p) { (d.*Box)->SetChecked(p.*Flag != 0); },
          [](const Form& d, OptionPosition& p) { p.*Flag = (d.*Box)->Checked(); }};
}

template <double OptionPosition::*Value, vcl::TRxSpinEdit* Form::*Field>
constexpr FieldExchange Number() {
  return {[](Form& d, const OptionPosition& p) { (d.*Field)->SetValue(p.*Value); },
          [](const Form& d, OptionPosition& p) { p.*Value = (d.*Field)->Value(); }};
}

// The date with its time of day, both ways.
template <platform::TDateTime OptionPosition::*Field, vcl::TDateTimePicker* Form::*Picker>
constexpr FieldExchange Date() {
  return {[](Form& d, const OptionPosition& p) { (d.*Picker)->SetDateTime(p.*Field); },
          [](const Form& d, OptionPosition& p) { p.*Field = (d.*Picker)->DateTime(); }};
}

// The count's whole part. A count typed beyond what a record holds (Enter pressed
// before the field could clamp it) is taken at the field's bound.
std::int32_t CountOf(const vcl::TRxSpinEdit& field) {
  double count = std::trunc(field.Value());
  if (count < INT32_MIN || count > INT32_MAX) count = std::trunc(field.CheckValue(count));
  return static_cast<std::int32_t>(count);
}

constexpr std::array<FieldExchange, kPositionFields> kExchange{{
    Choice<&OptionPosition::islong, &Form::LongCheck, &Form::ShortCheck>(),
    Choice<&OptionPosition::iscall, &Form::CallCheck, &Form::PutCheck>(),
    {[](Form& d, const OptionPosition& p) { d.AnzahlEd->SetValue(p.quantity); },
     [](const Form& d, OptionPosition& p) { p.quantity = CountOf(*d.AnzahlEd); }},
    Number<&OptionPosition::strike, &Form::StrikeEd>(),
    Number<&OptionPosition::underlying, &Form::KursEd>(),
    Number<&OptionPosition::price, &Form::OptionPriceEd>(),
    Number<&OptionPosition::volatility, &Form::VolEd>(),
    Date<&OptionPosition::purchasedate, &Form::KaufDatumEd>(),
    Date<&OptionPosition::expirydate, &Form::VerfallsDatumEd>(),
    Check<&OptionPosition::deactivated, &Form::DeAktivCheck>(),
}};
static_assert(std::ranges::all_of(kExchange, [](const FieldExchange& f) { return f.load && f.store; }),
              "every field of a position goes into the dialog and back");

}  // namespace

void TEditOptionForm::LoadPosition(const OptionPosition& p) {
  const QScopedValueRollback<bool> loading(inch, true);
  for (const FieldExchange& field : kExchange) field.load(*this, p);
}

void TEditOptionForm::StorePosition(OptionPosition& p) const {
  for (const FieldExchange& field : kExchange) field.store(*this, p);
}

void TEditOptionForm::PrepareNewPosition(platform::TDateTime now) {
  // Dates set from code start no computation: the price is computed once, after both.
  KaufDatumEd->SetDateTime(now);
  VerfallsDatumEd->SetDateTime(now + kDaysToExpiry);
  berechnepreis();
}
