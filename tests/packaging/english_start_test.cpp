// A new user's first start: English by default, on an empty settings folder, and with
// the shipped dictionary there as setup or README command 1 puts it. Every text the
// program sends through its translator must have its English text in
// data/dictionary/translate.txt, and every entry there must be one the program sends.
#include <QDir>
#include <QFile>
#include <QSet>

#include "packaging/dictionary_table.h"
#include "startup_fixture.h"
#include "translation/dictionary.h"
#include "translation/message_table.h"
#include "translation/wide_buffer.h"
#include "translation/windows/translate_form.h"
#include "workbench/windows/about_box.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"

namespace workbenchtest {
namespace {

const QString kShipped = QStringLiteral(RZ_SHIPPED_DICTIONARY);

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TableTexts() {
  QFile file(QStringLiteral(RZ_DICTIONARY_TABLE));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList texts;
  for (const packaging::TableEntry& entry : packaging::ParseDictionaryTable(file.readAll()).entries) {
    texts.push_back(entry.german);
  }
  return texts;
}

// The texts one per line, quoted, for a failure message.
std::string Listed(const QStringList& texts) {
  QString out;
  for (const QString& text : texts) out += QStringLiteral("  \"%1\"\n").arg(text);
  return out.toStdString();
}

class EnglishStartTest : public StartupTest {
 protected:
  // The about box's year line holds the current year: no table can hold it, and the
  // program adds it to the user's dictionary at the first start of each year.
  static QString YearLine() { return AboutBox->Copyright->Caption(); }
};

// With no dictionary, an English start adds every text it sends to the dictionary: the
// table must hold exactly those.
TEST_F(EnglishStartTest, TheTableHoldsEveryTextTheProgramTranslatesAndNoOther) {
  Start({});
  ASSERT_EQ(MainForm->language, settings::kLanguageEnglish);
  const QStringList table = TableTexts();
  ASSERT_FALSE(table.isEmpty());
  const QSet<QString> listed(table.cbegin(), table.cend());
  const QStringList sent = DictionaryKeys();
  const QSet<QString> sentSet(sent.cbegin(), sent.cend());

  QStringList missing;
  for (const QString& text : sent) {
    if (!listed.contains(text) && text != YearLine()) missing.push_back(text);
  }
  QStringList unused;
  for (const QString& text : table) {
    if (!sentSet.contains(text)) unused.push_back(text);
  }
  EXPECT_TRUE(missing.isEmpty()) << "German texts the program shows with no English text in "
                                    "data/dictionary/translate.txt:\n"
                                 << Listed(missing);
  EXPECT_TRUE(unused.isEmpty()) << "Entries of data/dictionary/translate.txt the program never sends through its "
                                   "translator:\n"
                                << Listed(unused);
}

TEST_F(EnglishStartTest, WithTheShippedDictionaryEveryWindowIsInEnglish) {
  QDir().mkpath(SettingsFolder());
  ASSERT_TRUE(QFile::copy(kShipped, SettingsFolder() + "translate.dat"));
  Start({});
  EXPECT_TRUE(boxes.shown().empty()) << boxes.shown()[0].text.toStdString();
  ASSERT_EQ(MainForm->language, settings::kLanguageEnglish);

  // Every row has its English text: those of the file, and any the start added.
  QStringList withoutEnglish;
  for (std::uint32_t r = 0; r < translation::Dictionary->count; ++r) {
    const translation::DictionaryEntry& row = *translation::Dictionary->items(r);
    const QString german = translation::WideString(row.columns[0]);
    if (translation::WideText(row.columns[1]).empty() && german != YearLine()) withoutEnglish.push_back(german);
  }
  EXPECT_TRUE(withoutEnglish.isEmpty()) << "German texts the program shows with no English text in "
                                           "data/dictionary/translate.txt:\n"
                                        << Listed(withoutEnglish);

  EXPECT_EQ(MainForm->Caption(), "Velmora Kestrune 1.0 - [untitled.opr]");
  EXPECT_EQ(MainForm->TabSheet2->Caption(), "Settings");
  EXPECT_EQ(MainForm->OpenBtn->Caption(), "Open Project...");
  EXPECT_EQ(MainForm->ListView1->ColumnCaption(7), "Implied Volatility");
  EXPECT_EQ(MainForm->Label2->Caption(), "Underlying price:");
  EXPECT_EQ(MainForm->EnddateCheck->Hint(), "The end date, e.g. for a calendar spread");
  EXPECT_EQ(MainForm->Sprache1->Caption(), "Language");
  EXPECT_EQ(MainForm->OpenDialog1->Filter, "Option projects (*.opr)|*.opr");
  EXPECT_EQ(EditOptionForm->Caption(), "Edit Option");
  EXPECT_EQ(EditOptionForm->Label2->Caption(), "Strike:");
  EXPECT_EQ(EditOptionForm->Label3->Caption(), "Underlying price at purchase:");
  EXPECT_EQ(EditOptionForm->Label6->Caption(), "Implied volatility:");
  EXPECT_EQ(AboutBox->Caption(), "About");
  EXPECT_EQ(TranslateForm->FixedColCheck->Caption(), "Freeze first column");
  EXPECT_EQ(translation::GetMessageText(26), "Please select an option in the list first.");

  // Nothing but the year line was added: the file stays the shipped one otherwise.
  const QByteArray shipped = Bytes(kShipped);
  const QByteArray now = Bytes(SettingsFolder() + "translate.dat");
  EXPECT_TRUE(now == shipped || now.mid(8, shipped.size() - 8) == shipped.mid(8));
}

}  // namespace
}  // namespace workbenchtest
