#pragma once
// String grid: a table of texts with one fixed row (row 0, the heading) and,
// when FixedCols is 1, a fixed first column that stays in view when the grid
// scrolls sideways and can be neither selected nor edited. While a cell is
// edited, every change of its text and the end of the editing are reported by
// OnSetEditText with the cell already holding the text; Esc in the editor is
// swallowed and the editing goes on. When the grid loses the current cell's row
// or column, its last row or column becomes current; a grid that had no row below
// its heading and gains some makes the first one current. OnKeyDown gets virtual-key
// codes (keys.h) while no cell is edited. The cell editor takes a text of any length
// (a line edit's own limit is 32767 units).
#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/control.h"

namespace vcl {

using TSetEditEvent = std::function<void(TComponent* Sender, int ACol, int ARow, const QString& Value)>;
using TKeyEvent = std::function<void(TComponent* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift)>;

class TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TComponent* owner);
  ~TStringGrid() override;

  int ColCount() const { return colCount_; }
  void SetColCount(int count);
  int RowCount() const { return static_cast<int>(cells_.size()); }
  void SetRowCount(int count);
  int FixedRows() const { return 1; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count);  // 0 or 1
  void SetDefaultColWidth(int width);

  // Outside the grid a cell reads empty and is not written.
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);

  int Col() const;
  int Row() const;  // 0 (the heading row) when no cell is current: there is no row below it
  // Makes the cell current and the only one selected (a fixed cell is not taken).
  void SetCurrentCell(int col, int row);
  int TopRow() const;
  void SetTopRow(int row);
  int LeftCol() const;
  void SetLeftCol(int col);
  bool Editing() const;

  TSetEditEvent OnSetEditText;
  TKeyEvent OnKeyDown;  // keys on the grid itself; a Key set to 0 is eaten

 private:
  class Model;
  class View;
  class Delegate;
  friend class Model;
  friend class View;
  friend class Delegate;
  View* TableView() const;
  void Reshape(const std::function<void()>& change);
  void Edited(int col, int row, const QString& text);

  int colCount_ = 5;
  int fixedCols_ = 0;
  std::vector<std::vector<QString>> cells_;  // [row][col]
  Model* model_;
};

}  // namespace vcl
