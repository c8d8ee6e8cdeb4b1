/*
 * Builds a setup medium in the sandbox and runs setup's main entry over it, while recording each
 * top-level window as it is shown. The constructor installs an application-wide event filter that
 * appends each window's title and position to the fixture's `shown` list. It also makes the
 * medium, programs and desktop folders and points the machine's ProgramFilesDir at the sandbox.
 * WriteMedium writes the listed files and the Install.log that names them. RunSetup then calls
 * SetupMain with "setup" inside the medium as the program path.
 */
#include "setup_fixture.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "installer/windows/setup_main.h"
#include "installer/windows/wizard_window.h"
#include "platform/registry.h"

namespace testsupport {

class SetupFixture::ShowRecorder : public QObject {
 public:
  // The filter sits on qApp, so it sees events for every object; the destructor removes it before
  // the fixture's vector goes away.
  explicit ShowRecorder(std::vector<ShownWindow>& shown) : shown_(shown) { qApp->installEventFilter(this); }
  ~ShowRecorder() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow()) {
      shown_.push_back({widget->windowTitle(), widget->pos()});
    }
    // Returning false lets every event, Show included, reach its target unchanged.
    return false;
  }

 private:
  std::vector<ShownWindow>& shown_;
};

// The recorder is created first so that windows shown during the rest of setup are recorded too;
// the fixture owns it and deletes it in its destructor.
SetupFixture::SetupFixture() : recorder_(new ShowRecorder(shown)) {
  QDir().mkpath(media());
  QDir().mkpath(programs());
  QDir().mkpath(desktop());
  platform::Registry machine(platform::HKEY_LOCAL_MACHINE);
  // ProgramFilesDir is written only when the key opens, so the default destination() holds only if
  // the registry has that key.
  if (machine.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false)) {
    machine.WriteString("ProgramFilesDir", box_.root() + "/programs");
  }
}

SetupFixture::~SetupFixture() { delete recorder_; }

void SetupFixture::WriteMedium(const Entries& entries, const QByteArray& product) {
  // The layout is a header line, an ignored line, the product, the folder, the group, another
  // ignored line, the entry count, and then a name line and a target line per entry, all ending in
  // CRLF.
  QByteArray log = "Velmora Wendrel 2.0 - Install.log\r\nignored\r\n" + product +
                   "\r\nC:\\PROGRAMME\\Velmora\r\nVelmora Roduzura\r\nignored\r\n" +
                   QByteArray::number(qulonglong(entries.size())) + "\r\n";
  for (const auto& [name, target] : entries) {
    log += name + "\r\n" + target + "\r\n";
    // Backslashes become '/', so a name like "bin\\tool.exe" creates and fills a sub-folder of the
    // medium.
    const QString path = media() + QString::fromLatin1(name).replace('\\', '/');
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(name);
    file.close();
    // Programs can be run; documents cannot.
    const QString fileName = QFileInfo(path).fileName();
    // ".exe" anywhere in the name counts, so "helper.exe1" is runnable too, while "readme.txt" is
    // not.
    if (!fileName.contains('.') || fileName.contains(".exe") || fileName.endsWith(".sh")) {
      file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
  }
  QFile file(media() + "Install.log");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The extra CRLF after the last pair leaves an empty final line in the log.
  file.write(log + "\r\n");
}

int SetupFixture::RunSetup(const QStringList& arguments, const std::function<void()>& whileShown) {
  // Under "-silent" the install's message passes take the timer: the wizard is not shown then.
  if (whileShown) {
    // The zero-delay timer fires once SetupMain's message loop runs; if the wizard is not visible
    // at that moment, whileShown is skipped and never retried.
    QTimer::singleShot(0, [whileShown] {
      if (installer::WizardWindow != nullptr && installer::WizardWindow->isVisible()) whileShown();
    });
  }
  return installer::SetupMain(arguments, media() + "setup");
}

}  // namespace testsupport
