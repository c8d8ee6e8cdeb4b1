/*
 * Copies the shipped dictionary into the program's settings folder unless something of that name
 * is there. GetProgramDir first names the path without making the folder; the folder is made only
 * once the shipped bytes were read, and each early return leaves the default Failed.
 */
#include "packaging/shipped_dictionary.h"

#include <QFile>
#include <QFileInfo>

#include "platform/regular_file.h"
#include "platform/whole_file.h"
#include "settings/program_dir.h"
#include "translation/dictionary_file.h"

namespace packaging {

PlacedDictionary PlaceShippedDictionary(const QString& shipped, const QString& programFolder) {
  QString progpath = programFolder;
  if (!progpath.endsWith(u'/')) progpath += u'/';
  PlacedDictionary result;
  result.path = settings::GetProgramDir(progpath, false) + translation::kDictionaryFile;
  const QFileInfo there(result.path);
  // isSymLink also catches a dangling link, which exists() reports as missing.
  if (there.exists() || there.isSymLink()) {
    result.placement = Placement::Kept;
    return result;
  }
  QFile source;
  if (!platform::OpenRegularFile(source, shipped, QIODevice::ReadOnly)) return result;
  const QByteArray bytes = source.readAll();
  if (source.error() != QFileDevice::NoError) return result;
  settings::GetProgramDir(progpath, true);  // the folder, as the program's writers make it
  if (platform::WriteWholeFile(result.path, bytes)) result.placement = Placement::Placed;
  return result;
}

}  // namespace packaging
