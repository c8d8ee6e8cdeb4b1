/*
 * Reads this run's language and the project file to open from the arguments that follow the
 * program name.
 */
#include "workbench/command_line.h"

#include "platform/whole_number.h"
#include "settings/language_settings.h"
#include "settings/options_file.h"

namespace workbench {

std::int32_t LanguageForRun(const QStringList& arguments, std::int32_t fromOptions) {
  // Fewer than two arguments, or any other first word, keeps the language from the options.
  if (arguments.size() < 2 || arguments.at(0) != kLanguageSwitch) return fromOptions;
  const std::optional<std::int32_t> value = platform::ParseWholeNumber(arguments.at(1));
  // A second argument that is no whole number, or not a language index, keeps the options'
  // language too.
  if (!value || !settings::IsLanguageIndex(*value)) return fromOptions;
  return *value;
}

std::optional<QString> ProjectArgument(const QStringList& arguments) {
  if (arguments.isEmpty()) return std::nullopt;
  const QString& first = arguments.first();
  // So "language 3" opens no project, because its first word is the switch.
  if (first == kLanguageSwitch || first == settings::kNoConfigSwitch) return std::nullopt;
  return first;
}

}  // namespace workbench
