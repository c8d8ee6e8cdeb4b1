// The changed flag of the project and the caption that shows it.
#include "translation/message_table.h"
#include "workbench/document_caption.h"
#include "workbench/main_form.h"

void TMainForm::SetChanged() {
  changed = true;
  ShowCaption();
}

void TMainForm::SetUnChanged() {
  changed = false;
  ShowCaption();
}

void TMainForm::ShowCaption() {
  SetCaption(workbench::DocumentCaption(maincap, afilename, changed, translation::GetMessageText(21)));
}
