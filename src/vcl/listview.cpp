/*
 * Implements TListView as a virtual list: a private QAbstractScrollArea, View, keeps only the row
 * count, the selected row and the current cell, and asks the owner's OnData for a row's texts
 * whenever it paints, measures or reports that row. A column-only table model, Headings, feeds the
 * captions to a QHeaderView placed in the top viewport margin; the header's resize, section-count
 * and edge double-click signals drive scroll ranges, geometry and column fitting. Vertical
 * scrolling is in whole rows, the scroll-bar value being the top row; horizontal scrolling is in
 * pixels, copied into the header's offset. TListView's methods forward to View through List().
 */
#include "vcl/listview.h"

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "vcl/application.h"

namespace vcl {
namespace {

// The column headings: all that the header asks of a model.
class Headings final : public QAbstractTableModel {
 public:
  // No rows: the header needs only the column count and captions, and row texts come from OnData.
  int rowCount(const QModelIndex& /*parent*/) const override { return 0; }
  int columnCount(const QModelIndex& parent) const override {
    // A valid parent would mean a child of a cell, which a flat table has none of.
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
  }
  QVariant data(const QModelIndex& /*index*/, int /*role*/) const override { return {}; }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // value() gives an empty string for a section past the list instead of reading beyond it.
    return captions_.value(section);
  }

  int Count() const { return static_cast<int>(captions_.size()); }
  QString Caption(int index) const { return captions_.value(index); }
  void Append(const QStringList& captions) {
    if (captions.isEmpty()) return;
    // New columns go after the existing ones: with 2 columns and 3 captions the range is 2 to 4.
    // With no captions the range would end before it starts, hence the early return.
    beginInsertColumns(QModelIndex(), Count(), Count() + static_cast<int>(captions.size()) - 1);
    captions_ << captions;
    endInsertColumns();
  }
  void Set(int index, const QString& caption) {
    // SetColumnCaption checks the range before calling; the signal tells the header that only this
    // section changed.
    captions_[index] = caption;
    emit headerDataChanged(Qt::Horizontal, index, index);
  }

 private:
  QStringList captions_;
};

}  // namespace

// Draws only the rows on screen, each from the owner's texts, the way a tree view
// without branches draws its items; the rows are one number, the selection another.
class TListView::View final : public QAbstractScrollArea {
 public:
  // The header is a child of the scroll area, not of the viewport, so it stays put while rows
  // scroll; UpdateGeometries places it in the top margin.
  explicit View(TListView& list) : list_(list), header_(new QHeaderView(Qt::Horizontal, this)) {
    header_->setModel(&headings_);
    header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header_->setStretchLastSection(false);
    header_->setSectionsMovable(false);
    header_->setSectionsClickable(false);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    // A new column width changes the horizontal range and the drawing of every row.
    QObject::connect(header_, &QHeaderView::sectionResized, this, [this] {
      UpdateScrollBars();
      viewport()->update();
    });
    // Fires after Headings::Append, so added columns update the margin and scroll ranges.
    QObject::connect(header_, &QHeaderView::sectionCountChanged, this, [this] { UpdateGeometries(); });
    QObject::connect(header_, &QHeaderView::sectionHandleDoubleClicked, this, [this](int column) { Fit(column); });
  }

  Headings& headings() { return headings_; }
  QHeaderView& header() const { return *header_; }
  int count() const { return count_; }
  int selected() const { return selected_; }
  int Top() const { return verticalScrollBar()->value(); }

  void SetCount(int count) {
    // Negative counts become 0. A selected or current row past the new end is dropped: row 4
    // selected, then SetCount(3), leaves none. The top row is left alone unless the new range
    // clamps it.
    count_ = std::max(count, 0);
    if (selected_ >= count_) selected_ = -1;
    if (current_ >= count_) current_ = -1;
    UpdateScrollBars();
    viewport()->update();
  }

  // The selected row (-1: none); a row also becomes the current one and is scrolled to.
  // The current cell, which shows the focus, stays in its column.
  void Select(int row, int column) {
    // Out-of-range rows, -1 included, clear the selection but leave the current cell where it was.
    selected_ = row >= 0 && row < count_ ? row : -1;
    if (selected_ >= 0) {
      current_ = selected_;
      currentColumn_ = column;
      ScrollTo(selected_);
    }
    viewport()->update();
  }
  void Select(int row) { Select(row, currentColumn_); }

  QRect RowRect(int row) const {
    // Rows above the top give a negative y, rows below the viewport a y past its height; both give
    // an empty rect, as do rows outside the count.
    const int y = (row - Top()) * RowHeight();
    if (row < 0 || row >= count_ || y < 0 || y >= viewport()->height()) return {};
    return {0, y, viewport()->width(), RowHeight()};
  }

  QStringList Texts(int row) const {
    QStringList texts;
    // Without OnData, or for a row outside the count, the texts stay empty and the cells draw
    // blank. An exception from OnData reaches the caller here.
    if (list_.OnData && row >= 0 && row < count_) list_.OnData(&list_, row, texts);
    return texts;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(viewport());
    const int height = RowHeight();
    const int top = Top();
    // The damaged area becomes a row range: rows 20 high, top row 100, damage from y 45 to 90
    // draws rows 102 to 104. The last is capped at the final row, so an empty list draws nothing.
    const int first = top + std::max(event->rect().top(), 0) / height;
    const int last = std::min(count_ - 1, top + event->rect().bottom() / height);
    const QStyleOptionViewItem option = ItemOption();
    for (int row = first; row <= last; ++row) DrawRow(painter, option, row, (row - top) * height, height);
  }

  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    UpdateGeometries();
  }

  void scrollContentsBy(int dx, int /*dy*/) override {
    // Only horizontal moves shift the header; a vertical move changes Top, which paint reads, so
    // repainting suffices.
    if (dx != 0) header_->setOffset(horizontalScrollBar()->value());
    viewport()->update();
  }

  void changeEvent(QEvent* event) override {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
      // Clearing the cache makes RowHeight measure again with the new font or style.
      rowHeight_ = 0;
      UpdateGeometries();
      viewport()->update();
    }
  }

  void focusInEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusInEvent(event);
    // Focus changes the palette group and whether the focus cell is drawn, so all rows repaint.
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
  }

  // As a single-selection item view: a press selects the row of the cell under the
  // mouse, with Ctrl it takes the selection off a selected row; outside the cells it
  // does nothing.
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    const int row = RowAt(at.y());
    const int column = header_->logicalIndexAt(at.x());
    if (row < 0 || column < 0) return;
    // Ctrl on the selected row removes the selection yet still moves the current cell to the
    // clicked cell.
    if ((event->modifiers() & Qt::ControlModifier) && row == selected_) {
      selected_ = -1;
      current_ = row;
      currentColumn_ = column;
      viewport()->update();
      return;
    }
    Select(row, column);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    // Dragging with the left button moves the selection to each row passed over.
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint();
    const int row = RowAt(at.y());
    const int column = header_->logicalIndexAt(at.x());
    if (row >= 0 && column >= 0 && row != selected_) Select(row, column);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    // Off the current cell the double click first acts as a press, so the handler finds that row
    // selected; OnDblClick fires in both cases.
    if (RowAt(at.y()) != current_ || header_->logicalIndexAt(at.x()) != currentColumn_) mousePressEvent(event);
    Fire(list_.OnDblClick, &list_);
  }

  // The arrows, page keys, Home and End move the selection (from no current row, to
  // the first); left and right scroll the columns; the rest (Escape, Enter, Tab) is
  // left to the window.
  void keyPressEvent(QKeyEvent* event) override {
    const int height = RowHeight();
    const int page = viewport()->height();
    int to = current_;
    switch (event->key()) {
      case Qt::Key_Up:
        --to;
        break;
      case Qt::Key_Down:
        ++to;
        break;
      case Qt::Key_PageUp:  // the row a viewport's height above
        // Page keys move by the viewport's height in pixels: rows 20 high, a 200-pixel viewport
        // and row 15 current give Page Up (300-200)/20 = row 5 and Page Down (300+200)/20 = row
        // 25, clamped below to the count.
        to = to * height > page ? (to * height - page) / height : 0;
        break;
      case Qt::Key_PageDown:
        to = (to * height + page) / height;
        break;
      case Qt::Key_Home:
        to = 0;
        break;
      case Qt::Key_End:
        to = count_ - 1;
        break;
      case Qt::Key_Space:
      case Qt::Key_Select:
        // Without a current row Space does nothing; plain Space selects the current row again.
        if (current_ < 0) return;
        if ((event->modifiers() & Qt::ControlModifier) && selected_ >= 0) {
          selected_ = -1;
          viewport()->update();
          return;
        }
        break;
      case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
      case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
      default:
        // Ignored keys go on to the parent widgets, which is how Escape and Enter reach the
        // window.
        event->ignore();
        return;
    }
    // With no current row every movement key starts at row 0; the clamp keeps Up on row 0 from
    // giving -1.
    if (current_ < 0) to = 0;
    if (count_ > 0) Select(std::clamp(to, 0, count_ - 1));
  }

 private:
  // What every cell starts from, as an item view gives it to its items.
  QStyleOptionViewItem ItemOption() const {
    QStyleOptionViewItem option;
    option.initFrom(this);
    // Hover and focus come off the widget's state; DrawRow puts focus back on the current cell
    // only.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!hasFocus()) option.state &= ~QStyle::State_Active;
    option.font = font();
    option.fontMetrics = fontMetrics();
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.showDecorationSelected = true;  // whole rows are selected
    option.features = QStyleOptionViewItem::HasDisplay;
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
    if (option.state & QStyle::State_Enabled) {
      // The colour group follows focus; the constructor copied the active highlight colours into
      // the inactive group, so the selection looks the same either way.
      option.palette.setCurrentColorGroup((option.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive);
    }
    return option;
  }

  void DrawRow(QPainter& painter, const QStyleOptionViewItem& option, int row, int y, int height) const {
    QStringList texts;
    try {
      // OnData is the owner's code, and an exception must not leave a paint event.
      texts = Texts(row);
    } catch (...) {
      // Nothing can be shown from a paint event: the row stays empty.
    }
    const int columns = headings_.Count();
    for (int column = 0; column < columns; ++column) {
      const int x = header_->sectionViewportPosition(column);
      const int width = header_->sectionSize(column);
      // Columns of zero width or wholly outside the viewport are skipped; sectionViewportPosition
      // already subtracts the header offset.
      if (width <= 0 || x + width <= 0 || x >= viewport()->width()) continue;
      QStyleOptionViewItem cell = option;
      cell.rect = QRect(x, y, width, height);
      cell.viewItemPosition = columns == 1            ? QStyleOptionViewItem::OnlyOne
                              : column == 0           ? QStyleOptionViewItem::Beginning
                              : column == columns - 1 ? QStyleOptionViewItem::End
                                                      : QStyleOptionViewItem::Middle;
      // The row background is drawn before the selected and focus flags are set, so those apply
      // only to the item drawn over it.
      style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
      if (row == selected_) cell.state |= QStyle::State_Selected;
      if (row == current_ && column == currentColumn_ && hasFocus()) cell.state |= QStyle::State_HasFocus;
      cell.text = texts.value(column);
      style()->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, this);
    }
  }

  int RowHeight() const {
    if (rowHeight_ == 0) {
      QStyleOptionViewItem option = ItemOption();
      option.text = QStringLiteral("X");
      // Measured once from a one-letter item and cached until a font or style change; at least 1
      // so paint, RowAt, FullRows and the page keys never divide by zero.
      rowHeight_ = std::max(style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height(), 1);
    }
    return rowHeight_;
  }

  // Rows wholly on screen, at least one.
  int FullRows() const { return std::max(viewport()->height() / RowHeight(), 1); }

  int RowAt(int y) const {
    if (y < 0) return -1;
    const int row = Top() + y / RowHeight();
    // Points below the last row give -1, so clicks on the empty area select nothing.
    return row < count_ ? row : -1;
  }

  // Brings the row into view, and the current cell's column.
  void ScrollTo(int row) {
    const int top = Top();
    const int page = FullRows();
    if (row < top) {
      verticalScrollBar()->setValue(row);
    } else if (row >= top + page) {
      // A row below the page becomes the last full row: with 10 full rows and row 25, the top
      // becomes 16.
      verticalScrollBar()->setValue(row - page + 1);
    }
    const int width = viewport()->width();
    const int x = header_->sectionPosition(currentColumn_);
    const int cell = header_->sectionSize(currentColumn_);
    // A column left of the view, or wider than it, is aligned to its left edge; one cut off on the
    // right is scrolled just far enough to show its right edge.
    if (x - header_->offset() < 0 || cell > width) {
      horizontalScrollBar()->setValue(x);
    } else if (x - header_->offset() + cell > width) {
      horizontalScrollBar()->setValue(x - width + cell);
    }
  }

  void UpdateGeometries() {
    // The header takes the top viewport margin, or none while hidden; the margin is reset only
    // when its height differs.
    const int height = header_->isHidden() ? 0 : header_->sizeHint().height();
    if (viewportMargins().top() != height) setViewportMargins(0, height, 0, 0);
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - height, area.width(), height);
    UpdateScrollBars();
  }

  void UpdateScrollBars() {
    const int page = FullRows();
    // The vertical value is the top row: 100 rows with 10 full rows give 0 to 90, so the last page
    // ends on the last row.
    verticalScrollBar()->setRange(0, std::max(count_ - page, 0));
    verticalScrollBar()->setPageStep(page);
    const int width = viewport()->width();
    horizontalScrollBar()->setRange(0, std::max(header_->length() - width, 0));
    horizontalScrollBar()->setPageStep(width);
    // One step is a share of the width by the number of last columns that fit in it.
    int fitting = 0;
    for (int column = header_->count() - 1, used = 0; column >= 0; --column) {
      used += header_->sectionSize(column);
      if (used > width) break;
      ++fitting;
    }
    // Width 600 with the last two columns fitting gives a step of 600/3 = 200 pixels; the step is
    // never below 2.
    horizontalScrollBar()->setSingleStep(std::max(width / (std::max(fitting, 1) + 1), 2));
    // The new range may have clamped the value, so the header offset is copied again to stay in
    // line with the rows.
    header_->setOffset(horizontalScrollBar()->value());
  }

  // A double click on a heading's edge: the column as wide as its widest text on screen.
  void Fit(int column) {
    // Starts from the heading's own needed width and widens for each row on screen plus the partly
    // shown one, asking OnData for each.
    int width = header_->sectionSizeHint(column);
    QStyleOptionViewItem option = ItemOption();
    const int last = std::min(count_, Top() + FullRows() + 1);
    for (int row = Top(); row < last; ++row) {
      option.text = Texts(row).value(column);
      width = std::max(width, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width());
    }
    header_->resizeSection(column, width);
  }

  TListView& list_;
  Headings headings_;
  QHeaderView* header_;
  int count_ = 0;
  int selected_ = -1;
  int current_ = -1;
  int currentColumn_ = 0;
  mutable int rowHeight_ = 0;
};

TListView::TListView(TComponent* owner) : TWinControl(owner, new View(*this)) {
  // The selection looks the same with and without the focus.
  QWidget* list = Widget();
  QPalette palette = list->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  }
  list->setPalette(palette);
}

// The cast holds because the constructor always gives TWinControl a View.
TListView::View* TListView::List() const { return static_cast<View*>(Widget()); }

void TListView::AddColumn(const QString& caption, int width) { AddColumns({{caption, width}}); }

void TListView::AddColumns(const std::vector<Column>& columns) {
  View* list = List();
  const int first = list->headings().Count();
  QStringList captions;
  for (const Column& column : columns) captions << column.caption;
  list->headings().Append(captions);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // The widths go on the sections just inserted; first is the column count before the append.
    list->header().resizeSection(first + static_cast<int>(i), columns[i].width);
  }
}

int TListView::ColumnCount() const { return List()->headings().Count(); }

QString TListView::ColumnCaption(int index) const { return List()->headings().Caption(index); }

void TListView::SetColumnCaption(int index, const QString& caption) {
  if (index >= 0 && index < ColumnCount()) List()->headings().Set(index, caption);
}

int TListView::ColumnWidth(int index) const { return List()->header().sectionSize(index); }

void TListView::SetItemCount(int count) { List()->SetCount(count); }

int TListView::ItemCount() const { return List()->count(); }

QString TListView::ItemText(int row, int column) const { return List()->Texts(row).value(column); }

int TListView::ItemIndex() const { return List()->selected(); }

// A row selected from code also moves the current cell to column 0.
void TListView::SetItemIndex(int row) { List()->Select(row, 0); }

int TListView::TopItem() const { return List()->Top(); }

QRect TListView::ItemRect(int row) const { return List()->RowRect(row); }

}  // namespace vcl
