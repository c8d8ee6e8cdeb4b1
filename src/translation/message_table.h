#pragma once
// The program's numbered messages: German source texts, fetched through the
// dictionary in the active language.
#include <QStringView>
#include <array>

namespace translation {

constexpr int kMessageCount = 33;

// The messages by what they say (in English; the table holds the German source texts);
// each value is the message's number in MessageTable. The empty entries have no name.
enum Message : int {
  kRestartProgram = 1,
  kTranslate = 2,
  kMakerWebAddress = 3,
  kDeleteRowQuestion = 4,
  kSearch = 5,
  kSearchOnQuestion = 6,
  kSalePriceNotPositive = 8,
  kPurchasePriceNotNegative = 9,
  kDeactivated = 10,
  kActivated = 11,
  kPurchase = 12,
  kSale = 13,
  kCall = 14,
  kPut = 15,
  kSaveChangesQuestion = 18,
  kSave = 19,
  kCannotOpenFile = 20,
  kUntitledFileName = 21,
  kCannotCreateFile = 22,
  kRemoveOptionQuestion = 24,
  kDeleteOptionQuestion = 25,
  kSelectOptionFirst = 26,
  kOrderFees = 29,
  kRoduzuraPrice = 30,
  kTotalTheta = 31,
  kTotalVega = 32,
  kTotalGamma = 33,
};
static_assert(kTotalGamma == kMessageCount, "the last message closes the table");

// Entries 1..33 (entry 0 is unused). Entry 3 is the maker's web address; 7, 16,
// 17, 23, 27 and 28 are empty and shown nowhere.
extern const std::array<QStringView, kMessageCount + 1> MessageTable;

// Passes every message through TranslateText once, so the dictionary holds them all.
void RegisterMessages();

// Message n in the active language, looked up anew at every call; empty outside 1..33.
QString GetMessageText(int n);

}  // namespace translation
