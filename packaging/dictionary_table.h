#pragma once
// The dictionary's source, data/dictionary/translate.txt: a UTF-8 text of entries, each a
// line "de: " with the German text followed by a line "en: " with its English text.
// Lines that start with "#" and empty lines are skipped; a line may end in CR LF. In a
// text, \n, \r, \t and \\ stand for a line feed, a carriage return, a tab and a backslash.
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace packaging {

struct TableEntry {
  QString german;   // column 0, the key the program looks up
  QString english;  // column 1
  int line = 0;     // of the "de:" line, from 1
};

struct TableError {
  int line = 0;
  QString message;
};

struct DictionaryTable {
  std::vector<TableEntry> entries;  // in file order
  std::vector<TableError> errors;   // in file order; the entries are unusable when there are any
};

// Reads the table. Besides the form, it refuses what the program could never use as
// written: an empty text, a German text with a blank at either end (looked up without
// its outer blanks, it is never found) or listed twice (only one would be found), an
// English text with a blank or control character at either end (the program drops
// them), and a zero unit (it cuts the text).
DictionaryTable ParseDictionaryTable(QByteArrayView utf8);

}  // namespace packaging
