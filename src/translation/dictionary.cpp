#include "translation/dictionary.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/errors.h"
#include "common/out_of_memory.h"
#include "settings/program_dir.h"
#include "translation/dictionary_file.h"
#include "translation/wide_buffer.h"

namespace translation {

TDynaArrayOf<DictionaryEntry>* Dictionary = nullptr;
DictionaryEntry* CurrentEntry = nullptr;
std::array<TDynaArrayOf<BucketEntry>*, kBucketCount> Buckets{};
BucketEntry* CurrentBucketEntry = nullptr;

namespace {

const settings::LanguageSettings* g_owner = nullptr;

// The 256 bucket containers themselves: making them takes no memory from the heap, so
// an index can always be begun, even when a read has just used up all there was.
std::array<std::optional<TDynaArrayOf<BucketEntry>>, kBucketCount> g_bucketStorage;

// Releases every index entry with its key copy, and the buckets themselves.
void FreeIndex() {
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    if (Buckets[b] == nullptr) continue;
    Buckets[b]->First();
    while (Buckets[b]->WhileNext()) FreeWideBuffer(CurrentBucketEntry->key);
    Buckets[b] = nullptr;
    g_bucketStorage[b].reset();
  }
  CurrentBucketEntry = nullptr;
}

}  // namespace

void UseSettings(const settings::LanguageSettings* owner) { g_owner = owner; }

std::int32_t ActiveLanguage() { return g_owner != nullptr ? g_owner->language : settings::kLanguageGerman; }

QString SettingsFolder(bool create) {
  return settings::GetProgramDir(g_owner != nullptr ? g_owner->progpath : QString(), create);
}

void CreateDictionary() {
  FreeDictionary();
  Dictionary = new TDynaArrayOf<DictionaryEntry>(&CurrentEntry);
}

void IndexDictionary() {
  FreeIndex();
  for (std::size_t b = 0; b < kBucketCount; ++b) Buckets[b] = &g_bucketStorage[b].emplace(&CurrentBucketEntry);
  try {
    Dictionary->First();
    while (Dictionary->WhileNext()) {
      const std::u16string_view source = WideText(CurrentEntry->columns[0]);
      if (source.empty()) continue;  // such a row is never found
      TDynaArrayOf<BucketEntry>& bucket = *Buckets[source.front() & 0xFF];
      bucket.Add();
      CurrentBucketEntry->row = Dictionary->aobjnr - 1;
      try {
        CopyToWideBuffer(&CurrentBucketEntry->key, source);  // blanks included
      } catch (const EOutOfMemory& e) {
        bucket.Delete(static_cast<std::int32_t>(bucket.count - 1));  // no entry without its key
        common::ShowOutOfMemory(e.bytes());  // a bucket's block and the sort show theirs themselves
        throw;
      }
    }
    for (int b = 0; b < kBucketCount; ++b) {
      const std::uint32_t count = Buckets[static_cast<std::size_t>(b)]->count;
      if (count >= 1) SortBucket(b, 0, static_cast<std::int32_t>(count - 1));
    }
  } catch (...) {
    // Out of memory (the only way here): rows the index misses would be added again by
    // the lookup, so such a dictionary must not be written over the file.
    HoldDictionaryWrites();
    throw;
  }
}

void LoadDictionary() {
  CreateDictionary();
  ReadDictionaryFile();
  try {
    IndexDictionary();
  } catch (const EOutOfMemory&) {
    // Its box was shown; the program goes on with the index it has.
  } catch (const std::bad_alloc&) {
    // Not even the box found memory; the same.
  }
}

void FreeDictionary() {
  ResetDictionaryFileState();
  FreeIndex();
  if (Dictionary != nullptr) {
    Dictionary->First();
    while (Dictionary->WhileNext()) {
      for (char16_t* column : CurrentEntry->columns) FreeWideBuffer(column);
    }
    delete Dictionary;
    Dictionary = nullptr;
  }
  CurrentEntry = nullptr;
}

}  // namespace translation
