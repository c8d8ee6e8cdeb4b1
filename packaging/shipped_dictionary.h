#pragma once
// The shipped dictionary for a user who has none: README command 1 puts it where the
// program reads its dictionary, as setup would install it.
#include <QString>

namespace packaging {

enum class Placement {
  Placed,  // there was no dictionary; now there is the shipped one
  Kept,    // something of that name is there already (a dictionary, perhaps edited): left alone
  Failed,  // the shipped file cannot be read, or the file cannot be written
};

struct PlacedDictionary {
  Placement placement = Placement::Failed;
  QString path;  // where the program reads its dictionary
};

// Copies `shipped` to "translate.dat" in the settings folder of a program that lies in
// `programFolder` (the settings folder's stand-in when no application-data folder can be
// named), making the folder when missing, unless a file, link or anything else of that
// name is there already.
PlacedDictionary PlaceShippedDictionary(const QString& shipped, const QString& programFolder);

}  // namespace packaging
