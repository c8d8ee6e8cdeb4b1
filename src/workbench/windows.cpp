/*
 * Creates the program's four windows through the application object, in a fixed order with the
 * main window first.
 */
#include "workbench/windows.h"

#include "translation/translate_form.h"
#include "workbench/about_box.h"
#include "workbench/edit_option_form.h"
#include "workbench/main_form.h"

namespace workbench {

void CreateWindows(vcl::TApplication& application) {
  application.CreateForm(MainForm);
  application.CreateForm(EditOptionForm);
  application.CreateForm(AboutBox);
  application.CreateForm(TranslateForm);
}

}  // namespace workbench
