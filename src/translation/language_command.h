#pragma once
// The two language commands of the main window's menu (Deutsch1, English1), and
// the restart notice they and the translation editor show.
#include "settings/language_settings.h"

namespace translation {

// Message 1 with the caption message 2, OK and the information icon: window texts
// take a changed language or dictionary only at the next start.
void ShowRestartNotice();

// Unless `dontchlang` is set: mark the item, make its language active, show the
// restart notice (messages 1 and 2, already in the new language) and store the
// language in "options.dat". Acts even when the language was active already.
void Deutsch1Click(settings::LanguageSettings& owner);
void English1Click(settings::LanguageSettings& owner);

}  // namespace translation
