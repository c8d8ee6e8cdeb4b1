/*
 * Each of the two language commands marks its menu item, sets the active language, shows the
 * restart notice and stores the options, in that order.
 */
#include "translation/language_command.h"

#include "platform/messagebox.h"
#include "settings/options_file.h"
#include "translation/message_table.h"

namespace translation {
namespace {

void ChooseLanguage(settings::LanguageSettings& owner, std::int32_t language) {
  if (owner.dontchlang) return;
  if (language == settings::kLanguageGerman) {
    owner.CheckDeutsch1();
  } else {
    owner.CheckEnglish1();
  }
  owner.language = language;
  // The notice comes after `language` is set, so GetMessageText already fetches its texts in the
  // new language.
  ShowRestartNotice();
  settings::SaveOptions(owner);
}

}  // namespace

void ShowRestartNotice() {
  const QString caption = GetMessageText(kTranslate);
  const QString text = GetMessageText(kRestartProgram);
  platform::MessageBox(text, caption, platform::MB_OK | platform::MB_ICONINFORMATION);
}

void Deutsch1Click(settings::LanguageSettings& owner) { ChooseLanguage(owner, settings::kLanguageGerman); }
void English1Click(settings::LanguageSettings& owner) { ChooseLanguage(owner, settings::kLanguageEnglish); }

}  // namespace translation
