#include "settings/options_file.h"

#include <QFile>
#include <QtEndian>

#include "common/byte_reader.h"
#include "platform/regular_file.h"
#include "platform/whole_file.h"
#include "settings/program_dir.h"

namespace settings {
namespace {

const QString kOptionsFile = QStringLiteral("options.dat");

// Sets a mark with the language commands held off, so the mark does not act as a click.
template <class Mark>
void SetMarkQuietly(LanguageSettings& owner, Mark mark) {
  owner.dontchlang = true;
  mark();
  owner.dontchlang = false;
}

}  // namespace

std::optional<std::int32_t> ReadOptionsValue(QByteArrayView bytes) {
  common::ByteReader in(bytes);
  qint32 value = 0;
  if (!in.Int32(value) || !IsLanguageIndex(value)) return std::nullopt;
  return value;
}

void LoadOptions(LanguageSettings& owner, const QStringList& arguments) {
  owner.languagesetto = kLanguageEnglish;
  owner.language = kLanguageEnglish;
  SetMarkQuietly(owner, [&] { owner.CheckEnglish1(); });

  if (!arguments.isEmpty() && arguments.first() == kNoConfigSwitch) return;

  // Opened for reading and writing, as the file has always been: a file this user
  // may not write counts as absent. The reader never creates it.
  QFile file;
  if (!platform::OpenRegularFile(file, GetProgramDir(owner.progpath, false) + kOptionsFile, QIODevice::ReadWrite))
    return;
  const std::optional<std::int32_t> value = ReadOptionsValue(file.read(4));
  if (!value) return;

  owner.languagesetto = *value;
  SetMarkQuietly(owner, [&] {
    if (*value == kLanguageGerman) owner.CheckDeutsch1();
    if (*value == kLanguageEnglish) owner.CheckEnglish1();
  });
}

void SaveOptions(const LanguageSettings& owner) {
  QByteArray bytes(4, '\0');
  qToLittleEndian<qint32>(owner.language, bytes.data());
  // A file that cannot be written leaves the previous one in place; nothing is shown.
  platform::WriteWholeFile(GetProgramDir(owner.progpath, true) + kOptionsFile, bytes);
}

}  // namespace settings
