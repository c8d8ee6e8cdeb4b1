// Creation and first showing of the main window.
#include <QCoreApplication>

#include "platform/datetime.h"
#include "settings/options_file.h"
#include "settings/program_dir.h"
#include "translation/dictionary.h"
#include "translation/message_table.h"
#include "translation/windows/translate_components.h"
#include "vcl/application.h"
#include "vcl/formstorage.h"
#include "vcl/graphics.h"
#include "workbench/command_line.h"
#include "workbench/storage_key.h"
#include "workbench/windows/main_form.h"

void TMainForm::CreateFormStorage() {
  FormStorage1 = new vcl::TFormStorage(this);
  FormStorage1->SetName(QStringLiteral("FormStorage1"));
  FormStorage1->IniFileName = workbench::FormStorageKey(QCoreApplication::applicationFilePath());
  FormStorage1->IniSection = QStringLiteral("TMainForm");
  FormStorage1->StoredProps = {QStringLiteral("ZinsEd.Value"), QStringLiteral("OrderGebEd.Value")};
  FormStorage1->Active = true;
}

void TMainForm::FormCreate(vcl::TComponent* /*Sender*/) {
  progpath = settings::ProgramFileFolder();
  translation::UseSettings(this);
  translation::LoadDictionary();
  bit = new vcl::TBitmap();
  roduzura = new TDynaArrayOf<OptionPosition>(&aoption);
  const platform::TDateTime now = platform::Now();
  DatumAnzeigeEd->SetDateTime(now);
  Enddate->SetDateTime(now);
}

void TMainForm::FormShow(vcl::TComponent* /*Sender*/) {
  settings::LoadOptions(*this, commandline);
  languagesetto = workbench::LanguageForRun(commandline, languagesetto);
  translation::RegisterMessages();
  language = languagesetto;
  // In German every window already shows its source texts: none is looked up or added.
  if (languagesetto != settings::kLanguageGerman) translation::TranslateComponents(vcl::Application());
  maincap = Caption();
  SetUnChanged();
  // A file that does not open is reported there, and the empty project stays.
  if (const std::optional<QString> project = workbench::ProjectArgument(commandline)) openproject(*project);
}
