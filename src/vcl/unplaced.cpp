#include "vcl/unplaced.h"

#include "vcl/window_building.h"

namespace vcl {

QWidget* Unplaced() {
  // Never shown and kept for the run, as a widget made without a parent would be.
  static QWidget* const parent = [] {
    auto* widget = new QWidget;
    widget->setFont(WindowFont());
    return widget;
  }();
  return parent;
}

}  // namespace vcl
