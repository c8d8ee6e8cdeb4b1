// Build step: turns the dictionary's source table into "translate.dat" with the
// program's own writer, so the file is byte for byte what the program writes.
//   make_dictionary TABLE FOLDER   writes FOLDER/translate.dat
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "common/errors.h"
#include "packaging/dictionary_table.h"
#include "platform/regular_file.h"
#include "settings/language_settings.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/wide_buffer.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "make_dictionary: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail(QStringLiteral("usage: make_dictionary TABLE FOLDER"));
  const QString tablePath = QString::fromLocal8Bit(argv[1]);
  const QString folder = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath() + u'/';

  QFile file;
  QString error;
  if (!platform::OpenRegularFile(file, tablePath, QIODevice::ReadOnly, &error)) {
    return Fail(tablePath + QStringLiteral(": ") + error);
  }
  const packaging::DictionaryTable table = packaging::ParseDictionaryTable(file.readAll());
  for (const packaging::TableError& fault : table.errors) {
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(tablePath), fault.line, qPrintable(fault.message));
  }
  if (!table.errors.empty()) return 1;

  // With no application-data folder the program keeps its settings in its own folder
  // (progpath), so with none here SaveDictionary writes into FOLDER.
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  settings::LanguageSettings owner;
  owner.progpath = folder;
  translation::UseSettings(&owner);

  translation::CreateDictionary();
  for (const packaging::TableEntry& entry : table.entries) {
    translation::Dictionary->Add();
    for (int k = 0; k < translation::kColumns; ++k) {
      const QString text = k == 0 ? entry.german : k == 1 ? entry.english : QString();
      translation::CopyToWideBuffer(&translation::CurrentEntry->columns[k], text);
    }
  }
  const QString target = folder + translation::kDictionaryFile;
  QFile::remove(target);  // so a save that is skipped cannot leave an old file looking new
  int result = 0;
  try {
    translation::SaveDictionary();
    if (!QFileInfo(target).isFile()) result = Fail(target + QStringLiteral(": cannot be created"));
  } catch (const EInOutError& failed) {
    result = Fail(QString::fromStdString(failed.what()));
  }
  translation::FreeDictionary();
  translation::UseSettings(nullptr);
  return result;
}
