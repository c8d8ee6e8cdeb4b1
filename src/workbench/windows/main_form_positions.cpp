// The position list and the commands on positions: add and edit through the option
// dialog, duplicate, delete. Each change rebuilds the list, marks the project changed
// and redraws the chart.
#include <algorithm>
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
  EditOptionForm->PrepareNewPosition(platform::Now());
  if (EditOptionForm->ShowModal() != vcl::mrOk) return;

  OptionPosition* added = Append(*roduzura);
  if (added == nullptr) return;
  EditOptionForm->StorePosition(*added);
  const double underlying = added->underlying;
  ListRoduzura();
  // The new position's underlying price becomes the chart's current price.
  KursEd->SetValue(underlying);
  SetChanged();
  PaintBox1Paint(PaintBox1);
}

void TMainForm::EditBtnClick(vcl::TComponent* /*Sender*/) {
  const std::optional<int> i = SelectedPosition();
  if (!i) return;
  EditOptionForm->LoadPosition(*roduzura->GetObject(static_cast<std::uint32_t>(*i)));
  if (EditOptionForm->ShowModal() != vcl::mrOk) return;

  // The dialog is modal: the container is as it was when the dialog opened.
  OptionPosition& edited = *roduzura->GetObject(static_cast<std::uint32_t>(*i));
  EditOptionForm->StorePosition(edited);
  KursEd->SetValue(edited.underlying);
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
