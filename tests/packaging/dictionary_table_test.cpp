// The dictionary's source table: its form, and what it refuses before the build writes it.
#include "packaging/dictionary_table.h"

#include <gtest/gtest.h>
#include <QFile>

using packaging::DictionaryTable;
using packaging::ParseDictionaryTable;

namespace {

QString Errors(const DictionaryTable& table) {
  QString out;
  for (const auto& e : table.errors) out += QStringLiteral("%1: %2\n").arg(e.line).arg(e.message);
  return out;
}

TEST(DictionaryTable, EntriesWithCommentsBlankLinesLineEndsAndEscapes) {
  const DictionaryTable table = ParseDictionaryTable(
      "\xef\xbb\xbf# the table, after a byte-order mark\n"
      "\n"
      "de: Kauf\n"
      "en: Long\n"
      "#de: Verkauf\n"
      "de: Zeile 1\\nZeile 2\\tTab\\\\Ende\r\n"
      "en: Line 1\\r\\nLine 2 \\\\ end\r\n"
      "de: Übersetzen\n"
      "en: Translation");  // no line end at the end of the file
  ASSERT_TRUE(table.errors.empty()) << Errors(table).toStdString();
  ASSERT_EQ(table.entries.size(), 3u);
  EXPECT_EQ(table.entries[0].german, "Kauf");
  EXPECT_EQ(table.entries[0].english, "Long");
  EXPECT_EQ(table.entries[0].line, 3);
  EXPECT_EQ(table.entries[1].german, "Zeile 1\nZeile 2\tTab\\Ende");
  EXPECT_EQ(table.entries[1].english, "Line 1\r\nLine 2 \\ end");
  EXPECT_EQ(table.entries[2].german, QString::fromUtf8("Übersetzen"));
  EXPECT_EQ(table.entries[2].line, 8);
  // A German text may hold tabs or line breaks at its ends: the program keeps them in the key.
  EXPECT_TRUE(ParseDictionaryTable("de: \\tEingerückt\nen: Indented\n").errors.empty());
}

TEST(DictionaryTable, RefusesWhatTheProgramCouldNotUseAsWritten) {
  const struct {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"de: Kauf\n", 1, "has no \"en:\" line"},
      {"de: Kauf\nde: Verkauf\nen: Short\n", 1, "has no \"en:\" line"},
      {"en: Long\n", 1, "without a \"de:\" line"},
      {"de: Kauf\nen: Long\nen: Buy\n", 3, "without a \"de:\" line"},
      {"de: Kauf\nen: Long\nde: Kauf\nen: Buy\n", 3, "listed twice (first on line 1)"},
      {"de:\nen: Nothing\n", 1, "German text is empty"},
      {"de: \nen: Nothing\n", 1, "German text is empty"},
      {"de:  Kauf\nen: Long\n", 1, "begins or ends with a blank"},
      {"de: Kauf \nen: Long\n", 1, "begins or ends with a blank"},
      {"de: Kauf\nen:\n", 2, "English text is empty"},
      {"de: Kauf\nen: Long \n", 2, "blank or control character"},
      {"de: Kauf\nen: Long\\n\n", 2, "blank or control character"},
      {"de: Kauf\nen: \\tLong\n", 2, "blank or control character"},
      {"de: Kauf\\x\nen: Long\n", 1, "unknown escape \\x"},
      {"de: Kauf\nen: Long\\\n", 2, "a backslash ends the line"},
      {"de:Kauf\nen: Long\n", 1, "starts with \"de: \""},
      {"DE: Kauf\nen: Long\n", 1, "starts with \"de: \""},
      {" # indented\n", 1, "starts with \"de: \""},
      {"de: K\xe4uf\nen: Long\n", 1, "not UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DictionaryTable table = ParseDictionaryTable(c.text);
    ASSERT_EQ(table.errors.size(), 1u) << Errors(table).toStdString();
    EXPECT_EQ(table.errors[0].line, c.line);
    EXPECT_TRUE(table.errors[0].message.contains(QString::fromUtf8(c.says))) << table.errors[0].message.toStdString();
  }
  // A zero character cannot come from an escape, only from the file itself.
  const DictionaryTable zero = ParseDictionaryTable(QByteArrayView("de: Ka\0uf\nen: Long\n", 19));
  ASSERT_EQ(zero.errors.size(), 1u);
  EXPECT_TRUE(zero.errors[0].message.contains("zero character"));
}

// Every fault is found in one pass, each once, with its line.
TEST(DictionaryTable, ReportsEveryFaultOnce) {
  const DictionaryTable table = ParseDictionaryTable(
      "de: Kauf \n"  // 1: a blank at its end; its English line raises nothing more
      "en: Long\n"   // 2
      "de: Put\n"    // 3
      "en: Put \n"   // 4: a blank at its end
      "de: Call\n"   // 5
      "en: Call\n"   // 6
      "de: Call\n"   // 7: twice
      "en: Call\n"   // 8
      "de: Neu\n");  // 9: no English
  EXPECT_EQ(Errors(table),
            "1: the German text begins or ends with a blank, so the program never finds it\n"
            "4: the English text begins or ends with a blank or control character, which the program drops\n"
            "7: \"Call\" is listed twice (first on line 5)\n"
            "9: \"Neu\" has no \"en:\" line\n");
}

TEST(DictionaryTable, TheShippedTableIsWhole) {
  QFile file(QStringLiteral(RZ_DICTIONARY_TABLE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const DictionaryTable table = ParseDictionaryTable(file.readAll());
  EXPECT_TRUE(table.errors.empty()) << Errors(table).toStdString();
  EXPECT_GT(table.entries.size(), 100u);
}

}  // namespace
