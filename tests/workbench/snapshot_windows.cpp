// Starts Roduzura as the main block does, with the given command line, and saves
// a picture of every window (both pages of the main window) as PNG files, for a
// look at the layout:
//   xvfb-run -a snapshot_windows OUTPUT_FOLDER [arguments of Roduzura...]
// Not a test: nothing is compared.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "platform/qt/qt_defaults.h"
#include "translation/windows/translate_form.h"
#include "vcl/application.h"
#include "workbench/windows/about_box.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"
#include "workbench/windows/windows.h"

namespace {

void Save(vcl::TForm& form, const QString& path) {
  form.Show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  if (!form.Window()->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  if (&form != MainForm) form.Hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  platform::qt::InstallQtDefaults();
  if (argc < 2) {
    std::fprintf(stderr, "usage: snapshot_windows OUTPUT_FOLDER [arguments...]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  vcl::TApplication application;
  workbench::CreateWindows(application);
  MainForm->commandline = QCoreApplication::arguments().mid(2);
  Save(*MainForm, folder + "/main_roduzura.png");
  MainForm->PageControl1->SetActivePage(MainForm->TabSheet2);
  Save(*MainForm, folder + "/main_einstellungen.png");
  MainForm->PageControl1->SetActivePage(MainForm->TabSheet1);
  Save(*EditOptionForm, folder + "/option_dialog.png");
  Save(*AboutBox, folder + "/about_box.png");
  Save(*TranslateForm, folder + "/translation_editor.png");
  return 0;
}
