// The position list and the commands on positions: add and edit through the option
// dialog, duplicate, delete. Each change rebuilds the list, marks the project changed
// and redraws the chart.
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>

#include "common/errors.h"
#include "platform/datetime.h"
#include "platform/messagebox.h"
#include "translation/message_table.h"
#include "vcl/paintbox.h"
#include "workbench/position_cells.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"

namespace {

constexpr double kDaysToExpiry = 45;

// Into the dialog in the order action, type, count, strike, underlying price, price,
// volatility, purchase date, expiry date, deactivation, with the guard set: the
// dialog then shows exactly the stored values.
void LoadIntoDialog(const OptionPosition& p) {
  TEditOptionForm& d = *EditOptionForm;
  const QScopedValueRollback<bool> loading(d.inch, true);
  (p.islong != 0 ? d.LongCheck : d.ShortCheck)->SetChecked(true);
  (p.iscall != 0 ? d.CallCheck : d.PutCheck)->SetChecked(true);
  d.AnzahlEd->SetValue(p.quantity);
  d.StrikeEd->SetValue(p.strike);
  d.KursEd->SetValue(p.underlying);
  d.OptionPriceEd->SetValue(p.price);
  d.VolEd->SetValue(p.volatility);
  d.KaufDatumEd->SetDateTime(p.purchasedate);
  d.VerfallsDatumEd->SetDateTime(p.expirydate);
  d.DeAktivCheck->SetChecked(p.deactivated != 0);
}

// The count's whole part. A count typed beyond what a record holds (Enter pressed
// before the field could clamp it) is taken at the field's bound.
std::int32_t CountOf(const vcl::TRxSpinEdit& field) {
  double count = std::trunc(field.Value());
  if (count < INT32_MIN || count > INT32_MAX) count = std::trunc(field.CheckValue(count));
  return static_cast<std::int32_t>(count);
}

// Back from the dialog, in the order of the record's fields of the add command.
void StoreFromDialog(OptionPosition& p) {
  const TEditOptionForm& d = *EditOptionForm;
  p.islong = d.LongCheck->Checked();
  p.iscall = d.CallCheck->Checked();
  p.quantity = CountOf(*d.AnzahlEd);
  p.strike = d.StrikeEd->Value();
  p.underlying = d.KursEd->Value();
  p.price = d.OptionPriceEd->Value();
  p.volatility = d.VolEd->Value();
  p.purchasedate = d.KaufDatumEd->DateTime();
  p.expirydate = d.VerfallsDatumEd->DateTime();
  p.deactivated = d.DeAktivCheck->Checked();
}

// A new all-zero record at the end of `positions`; none when the container found no
// memory for it (it has shown its box; the command ends with the positions as they were).
OptionPosition* Append(TDynaArrayOf<OptionPosition>& positions) {
  try {
    return positions.Add();
  } catch (const EOutOfMemory&) {
    return nullptr;
  } catch (const std::bad_alloc&) {
    // Not even the box found memory.
    return nullptr;
  }
}

}  // namespace

void TMainForm::ConnectPositionCommands() {
  AddOptionBtn->OnClick = [this](vcl::TComponent* Sender) { AddOptionBtnClick(Sender); };
  EditBtn->OnClick = [this](vcl::TComponent* Sender) { EditBtnClick(Sender); };
  ListView1->OnData = [this](vcl::TComponent* Sender, int Item, QStringList& Texts) {
    ListView1Data(Sender, Item, Texts);
  };
  ListView1->OnDblClick = [this](vcl::TComponent* Sender) { ListView1DblClick(Sender); };
  DuplizierenBtn->OnClick = [this](vcl::TComponent* Sender) { DuplizierenBtnClick(Sender); };
  DelBtn->OnClick = [this](vcl::TComponent* Sender) { DelBtnClick(Sender); };
}

void TMainForm::ListRoduzura() {
  const int selected = std::max(ListView1->ItemIndex(), 0);
  // The list holds no rows of its own: it shows the records through ListView1Data, in
  // the words of the language active now. A failed message lookup leaves it empty.
  ListView1->SetItemCount(0);
  if (roduzura->count > 0) listWords_ = workbench::PositionWords::Current();
  const int rows = static_cast<int>(roduzura->count);
  ListView1->SetItemCount(rows);
  ListView1->SetItemIndex(selected < rows ? selected : -1);
}

void TMainForm::ListView1Data(vcl::TComponent* /*Sender*/, int Item, QStringList& Texts) {
  // Between a change of the records and the rebuild the list may name a row that is gone.
  const std::span<const OptionPosition> records = roduzura->Records();
  if (Item >= 0 && static_cast<std::size_t>(Item) < records.size()) {
    Texts = workbench::PositionCells(records[static_cast<std::size_t>(Item)], listWords_);
  }
}

std::optional<int> TMainForm::SelectedPosition() {
  const int i = ListView1->ItemIndex();
  if (i < 0) {
    platform::MessageBox(translation::GetMessageText(translation::kSelectOptionFirst), QString(),
                         platform::MB_OK | platform::MB_ICONINFORMATION);
    return std::nullopt;
  }
  return i;
}

void TMainForm::AddOptionBtnClick(vcl::TComponent* /*Sender*/) {
  // New dates, and the price from the volatility the dialog kept; the rest stays.
  const platform::TDateTime now = platform::Now();
  EditOptionForm->KaufDatumEd->SetDateTime(now);
  EditOptionForm->VerfallsDatumEd->SetDateTime(now + kDaysToExpiry);
  EditOptionForm->berechnepreis();
  if (EditOptionForm->ShowModal() != vcl::mrOk) return;

  OptionPosition* added = Append(*roduzura);
  if (added == nullptr) return;
  StoreFromDialog(*added);
  ListRoduzura();
  // The new position's underlying price becomes the chart's current price.
  KursEd->SetValue(EditOptionForm->KursEd->Value());
  SetChanged();
  PaintBox1Paint(PaintBox1);
}

void TMainForm::EditBtnClick(vcl::TComponent* /*Sender*/) {
  const std::optional<int> i = SelectedPosition();
  if (!i) return;
  LoadIntoDialog(*roduzura->GetObject(static_cast<std::uint32_t>(*i)));
  if (EditOptionForm->ShowModal() != vcl::mrOk) return;

  // The dialog is modal: the container is as it was when the dialog opened.
  StoreFromDialog(*roduzura->GetObject(static_cast<std::uint32_t>(*i)));
  KursEd->SetValue(EditOptionForm->KursEd->Value());
  ListRoduzura();
  SetChanged();
  PaintBox1Paint(PaintBox1);
}

void TMainForm::ListView1DblClick(vcl::TComponent* Sender) { EditBtnClick(Sender); }

void TMainForm::DuplizierenBtnClick(vcl::TComponent* /*Sender*/) {
  const std::optional<int> i = SelectedPosition();
  if (!i) return;
  // A copy first: appending may move the records.
  const OptionPosition copy = *roduzura->GetObject(static_cast<std::uint32_t>(*i));
  OptionPosition* added = Append(*roduzura);
  if (added == nullptr) return;
  *added = copy;
  ListRoduzura();
  SetChanged();
  PaintBox1Paint(PaintBox1);
}

void TMainForm::DelBtnClick(vcl::TComponent* /*Sender*/) {
  const std::optional<int> i = SelectedPosition();
  if (!i) return;
  const int answer = platform::MessageBox(translation::GetMessageText(translation::kRemoveOptionQuestion),
                                          translation::GetMessageText(translation::kDeleteOptionQuestion),
                                          platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (answer != platform::IDYES) return;
  roduzura->Delete(*i);
  ListRoduzura();
  SetChanged();
  PaintBox1Paint(PaintBox1);
}
