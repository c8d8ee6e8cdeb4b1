// The position list and the commands on positions.
#include "workbench/main_form.h"

// The list view is rebuilt from the positions container by the position list's own
// work; until then there is nothing to show.
void TMainForm::ListRoduzura() {}
