// README command 1 runs this before it starts the program:
//   place_dictionary SHIPPED PROGRAM_FOLDER
// puts the shipped dictionary where the program in PROGRAM_FOLDER reads it, unless the
// user has one there already. It says what it did; it fails only when it could not write.
#include <cstdio>

#include "packaging/shipped_dictionary.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: place_dictionary SHIPPED PROGRAM_FOLDER\n");
    return 2;
  }
  const packaging::PlacedDictionary placed =
      packaging::PlaceShippedDictionary(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  switch (placed.placement) {
    case packaging::Placement::Placed:
      std::printf("place_dictionary: placed the shipped dictionary at %s\n", qPrintable(placed.path));
      return 0;
    case packaging::Placement::Kept:
      std::printf("place_dictionary: kept the dictionary that is there, %s\n", qPrintable(placed.path));
      return 0;
    case packaging::Placement::Failed:
      break;
  }
  std::fprintf(stderr, "place_dictionary: could not place the shipped dictionary at %s\n", qPrintable(placed.path));
  return 1;
}
