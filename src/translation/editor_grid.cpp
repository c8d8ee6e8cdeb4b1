/*
 * Supplies the headings of the editor grid's language columns, numbered like the dictionary's
 * language columns. The first twenty columns take a fixed English name from a table; every later
 * column up to kColumns gets a name made from its number, so no table entry is needed for it.
 */
#include "translation/editor_grid.h"

#include <array>

#include "translation/dictionary.h"

namespace translation {
namespace {

// Columns 0 to 19; from 20 on the heading is "language" and the number.
constexpr std::array<const char*, 20> kHeadings = {"German",
                                                   "English",
                                                   "Frensh",
                                                   "Italian",
                                                   "Japanese",
                                                   "Espannol",
                                                   "Norsk",
                                                   "Castella",
                                                   "Nederlands",
                                                   "Finnish",
                                                   "Serbisch",
                                                   "Romance",
                                                   "Czech",
                                                   "Chinese traditional",
                                                   "Chinese simplified",
                                                   "Portuguese",
                                                   "Swedish",
                                                   "Polski",
                                                   "Brazilian",
                                                   "Russian"};

}  // namespace

// Outside 0..kColumns - 1 the heading is empty, so callers may pass any column without checking it
// first. Example: col 19 gives "Russian" from the table, col 20 falls past the table and gives
// "language20", col 29 gives "language29", and col 30 gives an empty string.
QString GridHeading(int col) {
  if (col < 0 || col >= kColumns) return {};
  if (col < static_cast<int>(kHeadings.size())) return QString::fromLatin1(kHeadings[static_cast<std::size_t>(col)]);
  return QStringLiteral("language%1").arg(col);
}

}  // namespace translation
