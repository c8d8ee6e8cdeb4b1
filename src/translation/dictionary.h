#pragma once
// The translation dictionary: rows of 30 language columns and a first-character
// index of 256 buckets over column 0. Everything lives from LoadDictionary to the
// end of the program; one lookup, load or save runs at a time (GUI thread only).
#include <QString>
#include <array>
#include <cstdint>

#include "common/dynaarray.h"
#include "settings/language_settings.h"

namespace translation {

constexpr int kColumns = settings::kLanguageCount;  // 30
constexpr int kBucketCount = 256;

// One row. Column i holds the text in language i (0 = the German source text, the
// row's key). Every column holds a buffer; an empty one means no text yet.
struct DictionaryEntry {
  char16_t* columns[kColumns];
};

// One index entry: its own copy of the row's column 0 and the row's position.
struct BucketEntry {
  char16_t* key;
  std::int32_t row;
};

extern TDynaArrayOf<DictionaryEntry>* Dictionary;
extern DictionaryEntry* CurrentEntry;  // cursor of Dictionary
// Bucket b holds the entries whose key starts with a code unit whose low byte is b.
extern std::array<TDynaArrayOf<BucketEntry>*, kBucketCount> Buckets;
extern BucketEntry* CurrentBucketEntry;  // one cursor shared by all 256 buckets

// The main window's language fields: the engine reads `language` at every lookup
// and `progpath` whenever it needs the settings folder. Not owned; nullptr (the
// start) reads as German with no program folder.
void UseSettings(const settings::LanguageSettings* owner);
std::int32_t ActiveLanguage();
QString SettingsFolder(bool create);  // GetProgramDir with the owner's progpath

// Creates the dictionary, reads "translate.dat" into it and builds the sorted index.
void LoadDictionary();

// Sorts the entries lo..hi of bucket b by key, in place, in the order of one exact
// quicksort, which decides which of several equal keys a lookup finds; in O(n log² n)
// for any key order (bucket_sort.cpp says how).
void SortBucket(int b, std::int32_t lo, std::int32_t hi);

// Steps of LoadDictionary, for callers that fill the rows themselves.
void CreateDictionary();  // empty Dictionary, no buckets yet
void IndexDictionary();   // the 256 buckets over the rows, sorted; an old index is released first

// Frees every row, key and container (tests, tools, the end of the program).
void FreeDictionary();

}  // namespace translation
