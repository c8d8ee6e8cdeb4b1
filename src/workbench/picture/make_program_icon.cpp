// Writes the program's icon at each size asked for, as the build makes it:
//   make_program_icon FOLDER SIZE...   writes FOLDER/SIZE.png for each size
#include <QDir>
#include <QString>
#include <cstdio>

#include "workbench/picture/program_icon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_program_icon FOLDER SIZE...\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "make_program_icon: cannot make the folder %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
    if (!number || size < 1 || size > 1024) {
      std::fprintf(stderr, "make_program_icon: %s is no icon size\n", argv[i]);
      return 2;
    }
    const QString file = folder + '/' + QString::number(size) + ".png";
    if (!workbench::ProgramIconImage(size).save(file, "PNG")) {
      std::fprintf(stderr, "make_program_icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
