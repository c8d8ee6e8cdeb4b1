// What a later start of Roduzura is measured against: a Qt program that shows one
// window with a line of text (bench/startup_bench.cpp).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Hello, world"));
  label.show();
  return QApplication::exec();
}
