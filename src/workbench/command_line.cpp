#include "workbench/command_line.h"

#include "settings/language_settings.h"
#include "settings/options_file.h"

namespace workbench {

std::int32_t LanguageForRun(const QStringList& arguments, std::int32_t fromOptions) {
  if (arguments.size() < 2 || arguments.at(0) != kLanguageSwitch) return fromOptions;
  bool ok = false;
  const qlonglong value = arguments.at(1).toLongLong(&ok);
  if (!ok || !settings::IsLanguageIndex(value)) return fromOptions;
  return static_cast<std::int32_t>(value);
}

std::optional<QString> ProjectArgument(const QStringList& arguments) {
  if (arguments.isEmpty()) return std::nullopt;
  const QString& first = arguments.first();
  if (first == kLanguageSwitch || first == settings::kNoConfigSwitch) return std::nullopt;
  return first;
}

}  // namespace workbench
