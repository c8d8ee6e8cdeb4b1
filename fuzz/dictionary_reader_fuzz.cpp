// The bytes of "translate.dat": parsed into the dictionary, indexed, sorted and
// looked up, then everything freed again (a leak shows as a failure).
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/messagebox.h"
#include "settings/language_settings.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/translate_text.h"
#include "translation/wide_buffer.h"

namespace {

class SilentBoxes final : public platform::MessageBoxService {
 public:
  int Show(const QString&, const QString&, unsigned) override { return platform::IDOK; }
};

SilentBoxes g_boxes;
settings::LanguageSettings g_owner;

// Column 0 of every row that a lookup finds without adding it (no outer blanks).
std::vector<QString> FindableKeys() {
  std::vector<QString> keys;
  translation::Dictionary->First();
  while (translation::Dictionary->WhileNext()) {
    const QString key = translation::WideString(translation::CurrentEntry->columns[0]);
    if (key.isEmpty() || key.front() == u' ' || key.back() == u' ') continue;
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::SetMessageBoxService(&g_boxes);
  translation::UseSettings(&g_owner);
  g_owner.language = static_cast<std::int32_t>(size % translation::kColumns);

  translation::CreateDictionary();
  // The program's step of 100000 rows would make every input take, and ASan poison and
  // quarantine, a block of 24 MB; a short step keeps inputs cheap and lets long ones grow it.
  translation::Dictionary->buffersize = 100;
  translation::ReadDictionaryBytes(QByteArrayView(data, static_cast<qsizetype>(size)));
  translation::IndexDictionary();
  const std::uint32_t rows = translation::Dictionary->count;
  for (const QString& key : FindableKeys()) {
    translation::TranslateText(key);
    if (translation::Dictionary->count != rows) std::abort();  // a key of the file was not found
  }
  translation::FreeDictionary();
  return 0;
}
