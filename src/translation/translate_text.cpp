#include "translation/translate_text.h"

#include "settings/language_settings.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/wide_buffer.h"

namespace translation {
namespace {

// Unit for unit against the zero-terminated key copy, stopping at the first
// difference (the scan's inner loop; no length is taken first).
bool SameText(const char16_t* buffer, QStringView key) {
  if (buffer == nullptr) return key.isEmpty();
  const char16_t* units = key.utf16();
  for (qsizetype i = 0; i < key.size(); ++i) {
    if (buffer[i] != units[i] || buffer[i] == u'\0') return false;
  }
  return buffer[key.size()] == u'\0';
}

// The translation without what surrounds it: blanks, tabs, line breaks and the
// other control units up to U+0020.
QStringView TrimmedTranslation(QStringView view) {
  while (!view.isEmpty() && view.front().unicode() <= 0x20) view = view.sliced(1);
  while (!view.isEmpty() && view.back().unicode() <= 0x20) view.chop(1);
  return view;
}

// Appends a row holding `key` in column 0 and its index entry, then saves.
void AddText(QStringView key, TDynaArrayOf<BucketEntry>& bucket) {
  DictionaryEntry& row = *Dictionary->Add();
  for (int k = 1; k < kColumns; ++k) CopyToWideBuffer(&row.columns[k], {});
  CopyToWideBuffer(&row.columns[0], key);
  bucket.Add();
  CurrentBucketEntry->row = static_cast<std::int32_t>(Dictionary->count - 1);
  CopyToWideBuffer(&CurrentBucketEntry->key, key);
  SaveDictionary();
}

}  // namespace

QString TranslateText(const QString& text) {
  if (text.isEmpty() || Dictionary == nullptr) return text;
  QStringView key(text);
  qsizetype lead = 0;
  while (!key.isEmpty() && key.front() == u' ') {
    key = key.sliced(1);
    ++lead;
  }
  qsizetype trail = 0;
  while (!key.isEmpty() && key.back() == u' ') {
    key.chop(1);
    ++trail;
  }
  if (key.isEmpty()) return text;

  TDynaArrayOf<BucketEntry>& bucket = *Buckets[key.front().unicode() & 0xFF];
  bucket.First();
  while (bucket.WhileNext()) {
    if (!SameText(CurrentBucketEntry->key, key)) continue;
    const std::int32_t row = CurrentBucketEntry->row;
    const std::int32_t language = ActiveLanguage();
    if (row < 0 || static_cast<std::uint32_t>(row) >= Dictionary->count || !settings::IsLanguageIndex(language)) {
      return text;
    }
    Dictionary->GetObject(static_cast<std::uint32_t>(row));
    const QStringView t = WideView(CurrentEntry->columns[language]);
    if (t.isEmpty()) return text;
    QString result(lead, u' ');
    result += TrimmedTranslation(t);
    result += QString(trail, u' ');
    return result;
  }
  AddText(key, bucket);
  return text;
}

}  // namespace translation
