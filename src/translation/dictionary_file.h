#pragma once
// "translate.dat" in the settings folder, little-endian: the column count C, the
// row count E (signed 32-bit each), then E rows of C text elements (a signed 32-bit
// count of UTF-16 units, then the units). Bytes after the last row are ignored.
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace translation {

inline const QString kDictionaryFile = QStringLiteral("translate.dat");
inline const QString kDictionaryDamaged = QStringLiteral("The file translation.dat has been corrupted.");
// The name a damaged file is kept under before the first save replaces it.
inline const QString kDamagedSuffix = QStringLiteral(".damaged");
constexpr std::uint32_t kDictionaryGrowth = 100000;  // rows; a dictionary of that size is one block

enum class DictionaryRead { Whole, Damaged, OutOfMemory };

// Reads "translate.dat" into the empty Dictionary. A missing file leaves it empty.
// A damaged one shows kDictionaryDamaged and keeps the rows read up to the damage; the
// first save then keeps the damaged file beside it (kDamagedSuffix) before replacing
// it. A read that memory cut short has shown the out-of-memory box and keeps the rows
// read so far; no save writes the file for the rest of the run.
void ReadDictionaryFile();

// The reader over the file's bytes, as ReadDictionaryFile runs it: appends the rows the
// bytes hold to the Dictionary, which grows by the step its owner set (ReadDictionaryFile
// sets kDictionaryGrowth). At damage the rows before it stay and the broken row keeps the
// columns read before it (the others are empty); so when memory runs out. Then
// `unreported` receives the size of the block whose out-of-memory box is still to be
// shown (0 when the container showed it). Every length is bounded by the bytes left.
DictionaryRead ReadDictionaryBytes(QByteArrayView bytes, std::uint64_t* unreported = nullptr);

// No save writes "translate.dat" for the rest of the run: the dictionary in memory is
// not all that the file holds. Set when memory ran out while reading or indexing.
void HoldDictionaryWrites();
// Forgets what the last read found (FreeDictionary calls it).
void ResetDictionaryFileState();

// Writes the whole Dictionary (30 columns per row) through a temporary file that
// replaces "translate.dat" only when complete. A file that cannot be created is
// skipped quietly, and so is every save while writes are held or while a damaged
// file cannot be kept; a write that fails afterwards throws EInOutError and leaves
// the previous file as it was.
void SaveDictionary();

}  // namespace translation
