#pragma once
// "options.dat": the stored language, one signed 32-bit little-endian index.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "settings/language_settings.h"

namespace settings {

// The first command-line argument that keeps "options.dat" from being read,
// matched exactly. The main window's command line knows it as a switch word too.
inline const QString kNoConfigSwitch = QStringLiteral("-noconfig");

// The language index the file's bytes hold: its first four bytes, when there are
// four and they name a language 0..29; otherwise none (the file counts as absent).
std::optional<std::int32_t> ReadOptionsValue(QByteArrayView bytes);

// Sets the defaults (English), then reads "options.dat" into `languagesetto` and
// the check marks, unless the first command-line argument is "-noconfig".
// arguments: the command line without the program's name.
void LoadOptions(LanguageSettings& owner, const QStringList& arguments);

// Writes `language` into "options.dat", creating the settings folder when missing.
// A file that cannot be written is skipped without a message; the old file stays.
void SaveOptions(const LanguageSettings& owner);

}  // namespace settings
