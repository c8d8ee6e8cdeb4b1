#include "workbench/windows/windows.h"

#include "translation/windows/translate_form.h"
#include "workbench/windows/about_box.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"

namespace workbench {

void CreateWindows(vcl::TApplication& application) {
  application.CreateForm(MainForm);
  application.CreateForm(EditOptionForm);
  // The dialog prices with the main window's rate as it stands at each computation.
  EditOptionForm->SetRateSource([] {
    if (MainForm == nullptr) throw vcl::Exception("The risk-free rate has no window to come from");
    return MainForm->ZinsEd->Value();
  });
  application.CreateForm(AboutBox);
  application.CreateForm(TranslateForm);
}

}  // namespace workbench
