#pragma once
// The command line of Roduzura, as plain rules over the arguments that follow the
// program's name. Switch words count only as the first argument, matched exactly.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace workbench {

inline const QString kLanguageSwitch = QStringLiteral("language");

// The language of this run: n when the arguments begin "language" n and n is a
// whole number 0..29 (platform::ParseWholeNumber); otherwise `fromOptions` (what
// "options.dat" gave).
std::int32_t LanguageForRun(const QStringList& arguments, std::int32_t fromOptions);

// The project file to open at start: the first argument, unless there is none or
// it is a switch word. No later argument is ever opened.
std::optional<QString> ProjectArgument(const QStringList& arguments);

}  // namespace workbench
