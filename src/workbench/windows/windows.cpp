#include "workbench/windows/windows.h"

#include "translation/windows/translate_form.h"
#include "workbench/windows/about_box.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"

namespace workbench {

void CreateWindows(vcl::TApplication& application) {
  application.CreateForm(MainForm);
  application.CreateForm(EditOptionForm);
  application.CreateForm(AboutBox);
  application.CreateForm(TranslateForm);
}

}  // namespace workbench
