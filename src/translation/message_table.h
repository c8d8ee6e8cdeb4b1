#pragma once
// The program's numbered messages: German source texts, fetched through the
// dictionary in the active language.
#include <QStringView>
#include <array>

namespace translation {

constexpr int kMessageCount = 33;

// Entries 1..33 (entry 0 is unused). Entry 3 is the maker's web address; 7, 16,
// 17, 23, 27 and 28 are empty and shown nowhere.
extern const std::array<QStringView, kMessageCount + 1> MessageTable;

// Passes every message through TranslateText once, so the dictionary holds them all.
void RegisterMessages();

// Message n in the active language, looked up anew at every call; empty outside 1..33.
QString GetMessageText(int n);

}  // namespace translation
