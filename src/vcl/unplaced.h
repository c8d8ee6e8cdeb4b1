#pragma once
// The hidden widget a grid's view is made in, until its control is placed. It carries the
// windows' font: made without a parent, the view measured its headings (in bold, as Qt
// measures headings) in Qt's default font, and Qt loaded the bold face of that font for
// nothing, about half a millisecond of the start. Being placed moves the view from there
// as from no parent: to the end of its window's focus chain, shown as the control says.
#include <QWidget>

namespace vcl {

QWidget* Unplaced();

}  // namespace vcl
