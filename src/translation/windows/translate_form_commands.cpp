/*
 * Handlers of the editor window, working through the widget-free dictionary functions. Edits reach
 * the dictionary through StringGrid1SetEditText, which restarts Timer1; the timer's tick, or a
 * close while it still runs, saves the dictionary. Row deletion, search and the hidden export and
 * import read the grid through GridCells, then refill the grid or move its cursor.
 */
#include <QDir>
#include <QStringList>
#include <exception>
#include <span>

#include "platform/messagebox.h"
#include "translation/dictionary.h"
#include "translation/dictionary_edit.h"
#include "translation/dictionary_file.h"
#include "translation/grid_search.h"
#include "translation/message_table.h"
#include "translation/untranslated_texts.h"
#include "translation/wide_buffer.h"
#include "translation/windows/translate_form.h"
#include "vcl/keys.h"

using translation::Dictionary;
using translation::kColumns;

namespace {

// The process's current folder, where the hidden export and import find their files.
QString CurrentFolder() { return QDir::currentPath() + QLatin1Char('/'); }

}  // namespace

translation::CellReader TTranslateForm::GridCells() const {
  const vcl::TStringGrid* grid = StringGrid1;
  // The reader holds the grid pointer, not the form, and reads cell (col, row) anew on every call.
  return [grid](int col, int row) { return grid->Cells(col, row); };
}

void TTranslateForm::FillStringGrid() {
  const std::uint32_t rows = Dictionary != nullptr ? Dictionary->count : 0;
  // There is one row per entry plus the heading row. For example, 3 entries give 4 rows, with
  // entries 0 to 2 in rows 1 to 3. Without a dictionary, only the headings remain.
  StringGrid1->SetRowCount(static_cast<int>(rows) + 1);
  for (int col = 0; col < kColumns; ++col) StringGrid1->SetCells(col, 0, translation::GridHeading(col));
  // Read without moving the dictionary's cursor.
  const auto entries = Dictionary != nullptr ? Dictionary->Records() : std::span<const translation::DictionaryEntry>();
  for (std::uint32_t r = 0; r < rows; ++r) {
    for (int col = 0; col < kColumns; ++col) {
      StringGrid1->SetCells(col, static_cast<int>(r) + 1, translation::WideString(entries[r].columns[col]));
    }
  }
}

void TTranslateForm::RestartSaveDelay() {
  // Switching the timer off before on makes it count its full interval anew.
  Timer1->SetEnabled(false);
  Timer1->SetEnabled(true);
}

void TTranslateForm::StringGrid1SetEditText(vcl::TComponent* /*Sender*/, int ACol, int ARow, const QString& Value) {
  // Every report, also one outside the entries, gives the save a full second from now.
  RestartSaveDelay();
  // The delay is restarted before the store, so it is running even if storing throws.
  translation::StoreEditedText(ACol, ARow, Value);
}

void TTranslateForm::Timer1Timer(vcl::TComponent* /*Sender*/) {
  // The timer is stopped first, so one tick saves once, and a failing save is not retried every
  // second.
  Timer1->SetEnabled(false);
  translation::SaveDictionary();
}

void TTranslateForm::FormCloseQuery(vcl::TComponent* /*Sender*/, bool& /*CanClose*/) {}

void TTranslateForm::FormClose(vcl::TComponent* /*Sender*/, vcl::TCloseAction& /*Action*/) {
  // Saves only when an edit is still waiting for its delay.
  if (!Timer1->Enabled()) return;
  Timer1->SetEnabled(false);
  translation::SaveDictionary();
}

void TTranslateForm::BackBtnClick(vcl::TComponent* /*Sender*/) { Close(); }

void TTranslateForm::DeleteRowBtnClick(vcl::TComponent* /*Sender*/) {
  const int r = StringGrid1->Row();
  std::exception_ptr failure;
  try {
    if (translation::IsEntryRow(r)) {
      // Grid row r holds entry r - 1, because row 0 holds the headings.
      const auto row = static_cast<std::uint32_t>(r - 1);
      const QString text = translation::SourceText(row);
      const QString caption = translation::GetMessageText(translation::kDeleteRowQuestion);
      if (platform::MessageBox(text, caption, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION) ==
          platform::IDYES) {
        translation::DeleteEntry(row);
      }
    }
    // The save runs whatever the answer was, including No or Cancel, and also when r is not an
    // entry row.
    translation::SaveDictionary();
  } catch (...) {
    failure = std::current_exception();
  }
  // Refilled whatever failed, so that no grid row stands for another entry than it shows.
  FillStringGrid();
  // The cursor is put back on row r only if that row still exists. Deleting the last of 3 entries
  // (r = 3) leaves 3 rows, so the cursor is not moved.
  if (r < StringGrid1->RowCount()) StringGrid1->SetCurrentCell(StringGrid1->Col(), r);
  if (failure) std::rethrow_exception(failure);
}

void TTranslateForm::StringGrid1KeyDown(vcl::TComponent* Sender, std::uint16_t& Key, Qt::KeyboardModifiers /*Shift*/) {
  // While a cell is being edited, the Delete key is left to the cell editor.
  if (Key == vcl::VK_DELETE && !StringGrid1->Editing()) DeleteRowBtnClick(Sender);
}

void TTranslateForm::FilterBtnClick(vcl::TComponent* /*Sender*/) {
  const translation::GridSearch search(FilterEdit->Text());
  const translation::CellReader cells = GridCells();
  const int cols = StringGrid1->ColCount();
  for (auto hit = search.FindFrom(cells, cols, StringGrid1->RowCount(), {0, 0}); hit;
       hit = search.FindFrom(cells, cols, StringGrid1->RowCount(), translation::GridSearch::After(*hit, cols))) {
    StringGrid1->SetCurrentCell(hit->col, hit->row);
    StringGrid1->SetTopRow(hit->row);
    StringGrid1->SetLeftCol(hit->col);
    const QString text = translation::GetMessageText(translation::kSearchOnQuestion);
    const QString caption = translation::GetMessageText(translation::kSearch);
    if (platform::MessageBox(text, caption, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) break;
  }
}

void TTranslateForm::FixedColCheckClick(vcl::TComponent* /*Sender*/) {
  StringGrid1->SetFixedCols(FixedColCheck->Checked() ? 1 : 0);
}

void TTranslateForm::Button1Click(vcl::TComponent* /*Sender*/) {
  // The row count includes the heading row, which the export skips.
  translation::ExportUntranslated(GridCells(), StringGrid1->RowCount(), CurrentFolder());
}

void TTranslateForm::Button2Click(vcl::TComponent* /*Sender*/) {
  const QString folder = CurrentFolder();
  Memo1->Lines().LoadFromFile(folder + translation::kTranslatorFile);
  Memo2->Lines().LoadFromFile(folder + translation::kImportSources);
  const QStringList translated = Memo1->Lines().Strings();
  // Line i of the source list is paired with line i of the translator's file.
  translation::ForEachImportMatch(GridCells(), StringGrid1->RowCount(), Memo2->Lines().Strings(),
                                  [&](int row, qsizetype line) {
                                    // A translator's file shorter than the list ends the import here; what was
                                    // stored so far is saved when the delay elapses.
                                    vcl::TStrings::Check(static_cast<int>(line), static_cast<int>(translated.size()));
                                    const QString& text = translated[line];
                                    StringGrid1->SetCells(translation::kImportColumn, row, text);
                                    // Calling the handler stores the text in the entry and
                                    // restarts the save delay, just as a typed edit would.
                                    StringGrid1SetEditText(StringGrid1, translation::kImportColumn, row, text);
                                  });
  // Saves at once after every match has been stored.
  translation::SaveDictionary();
}
