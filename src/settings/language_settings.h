#pragma once
// The language fields of the main window and its two language check marks.
// The main window owns one of these and wires the marks to its menu items; the
// options file and the translation engine work on it without any widget.
#include <QString>
#include <cstdint>
#include <functional>

namespace settings {

constexpr std::int32_t kLanguageGerman = 0;
constexpr std::int32_t kLanguageEnglish = 1;
constexpr std::int32_t kLanguageCount = 30;  // one per dictionary column, 0..29

constexpr bool IsLanguageIndex(std::int64_t value) { return value >= 0 && value < kLanguageCount; }

struct LanguageSettings {
  // Zero until LoadOptions sets the defaults, like every other field of the window.
  std::int32_t language = 0;       // the active language: the column every lookup returns
  std::int32_t languagesetto = 0;  // the language chosen for this run at start
  bool dontchlang = false;         // set while LoadOptions sets a mark: the language commands do nothing
  QString progpath;                // the program file's folder, ending in a separator

  // Give Deutsch1 / English1 the check mark (the other item loses it). Setting a
  // mark must not run the item's click handler. Either may be left empty.
  std::function<void()> checkDeutsch1;
  std::function<void()> checkEnglish1;

  void CheckDeutsch1() const {
    if (checkDeutsch1) checkDeutsch1();
  }
  void CheckEnglish1() const {
    if (checkEnglish1) checkEnglish1();
  }
};

}  // namespace settings
