// The editor's search over a grid of plain texts: a to z folded only, the walk from
// the heading row, row by row.
#include <gtest/gtest.h>

#include <vector>

#include "translation/grid_search.h"

using namespace translation;

namespace {

QString U(const char16_t* text) { return QStringView(text).toString(); }

TEST(GridSearch, OnlyTheLettersAToZAreFolded) {
  const struct {
    QString text;
    QString needle;
    bool found;
  } cases[] = {
      {"KAUFEN", "kauf", true},
      {"kaufen", "KAUF", true},
      {"Verkauf", "erKa", true},
      {U(u"ÄNDERN"), U(u"ändern"), false},  // a-umlaut is not folded
      {U(u"ändern"), U(u"ÄNDERN"), false},
      {U(u"Straße"), "STRASSE", false},
      {U(u"Straße"), U(u"straß"), true},
      {"Kauf", "", false},  // an empty search text occurs nowhere
      {"", "", false},
      {"Ka", "Kauf", false},
      {"a{", "A[", false},  // only letters move
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ContainsFolded(c.text, FoldToCapitals(c.needle)), c.found)
        << c.text.toStdString() << " / " << c.needle.toStdString();
  }
  EXPECT_EQ(FoldToCapitals(U(u"aäzß{`")), U(u"AäZß{`"));
}

TEST(GridSearch, TheWalkGoesRowByRowFromTheHeadingAndEndsAfterTheLastCell) {
  const std::vector<std::vector<QString>> grid = {
      {"German", "English", "Frensh"},
      {"Kauf", "Buy", "Achat"},
      {"Franz", "frensh fries", ""},
  };
  const CellReader cells = [&](int col, int row) { return grid[static_cast<size_t>(row)][static_cast<size_t>(col)]; };
  const GridSearch search(u"frensh");
  std::vector<GridCell> hits;
  for (auto hit = search.FindFrom(cells, 3, 3, {0, 0}); hit;
       hit = search.FindFrom(cells, 3, 3, GridSearch::After(*hit, 3))) {
    hits.push_back(*hit);
  }
  EXPECT_EQ(hits, (std::vector<GridCell>{{2, 0}, {1, 2}}));
  EXPECT_EQ(GridSearch(u"a").FindFrom(cells, 3, 3, {1, 1}), (GridCell{2, 1}));  // "Achat", after "Buy"
  EXPECT_EQ(GridSearch(u"").FindFrom(cells, 3, 3, {0, 0}), std::nullopt);
  EXPECT_EQ(GridSearch(u"nichts").FindFrom(cells, 3, 3, {0, 0}), std::nullopt);
}

}  // namespace
