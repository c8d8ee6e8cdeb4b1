#pragma once
// "translate.dat" in the settings folder, little-endian: the column count C, the
// row count E (signed 32-bit each), then E rows of C text elements (a signed 32-bit
// count of UTF-16 units, then the units). Bytes after the last row are ignored.
#include <QByteArrayView>
#include <QString>

namespace translation {

inline const QString kDictionaryFile = QStringLiteral("translate.dat");
inline const QString kDictionaryDamaged = QStringLiteral("The file translation.dat has been corrupted.");

// Reads "translate.dat" into the empty Dictionary. A missing file leaves it empty;
// a damaged one shows kDictionaryDamaged and keeps the rows read up to the damage.
void ReadDictionaryFile();

// Appends the rows that the file's bytes hold to Dictionary; false when the bytes
// are damaged (the rows before the damage stay, the broken row keeps the columns
// read before it). Every length is bounded by the bytes left.
bool ParseDictionaryBytes(QByteArrayView bytes);

// Writes the whole Dictionary (30 columns per row) through a temporary file that
// replaces "translate.dat" only when complete. A file that cannot be created is
// skipped quietly; a write that fails afterwards throws EInOutError and leaves the
// previous file as it was.
void SaveDictionary();

}  // namespace translation
