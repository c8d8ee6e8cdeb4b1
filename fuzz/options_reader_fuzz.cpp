// The bytes of "options.dat", read through LoadOptions from a real settings folder:
// the language for the run must always be one of the 30 columns, with the marks
// set while the language commands are held off.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "settings/options_file.h"
#include "settings/program_dir.h"

namespace {

std::unique_ptr<QTemporaryDir> g_root;
QString g_optionsPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_root = std::make_unique<QTemporaryDir>();
  qputenv("XDG_DATA_HOME", g_root->path().toLocal8Bit());
  g_optionsPath = settings::GetProgramDir({}, true) + "options.dat";
  std::atexit([] { g_root.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QFile file(g_optionsPath);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();

  settings::LanguageSettings owner;
  int marks = 0;
  owner.checkDeutsch1 = [&] {
    if (!owner.dontchlang) std::abort();
    ++marks;
  };
  owner.checkEnglish1 = owner.checkDeutsch1;
  settings::LoadOptions(owner, {});
  if (!settings::IsLanguageIndex(owner.languagesetto) || owner.language != 1 || owner.dontchlang) std::abort();
  if (marks < 1 || marks > 2) std::abort();
  return 0;
}
