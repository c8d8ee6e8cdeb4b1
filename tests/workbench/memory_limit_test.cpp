// A large project under real memory limits (the process's address space, in a child
// process): whichever allocation finds no memory (the file's bytes, the positions, the
// chart), the out-of-memory box is shown, the program goes on with a whole document, and
// nothing is written. Found as a crash: a project of 100000 positions opened under
// `ulimit -v 160000` ended by SIGSEGV while the list built an item per row.
//
// Each limited run is a fresh run of this test program (a death test in the
// "threadsafe" style): a forked copy would inherit thread pools without their threads.
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstring>

#include "address_space_limit.h"
#include "platform/messagebox.h"
#include "sample_positions.h"
#include "startup_fixture.h"
#include "vcl/graphics.h"
#include "workbench/project_file.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"

namespace workbenchtest {
namespace {

constexpr int kLarge = 100000;  // a multiple of the container's step: one more needs a new block
constexpr std::uint64_t kMiB = 1 << 20;

void Fill(TDynaArrayOf<OptionPosition>& positions, int count) {
  for (int i = 0; i < count; ++i) *positions.Add() = testsupport::SamplePosition(i);
}

// The program's own message box, built and shown under the limit as a user sees it, and
// closed as soon as it shows; its texts are kept.
class ShownBoxes final : public platform::MessageBoxService {
 public:
  ShownBoxes() {
    texts.reserve(16);
    platform::SetMessageBoxService(this);
  }
  ~ShownBoxes() override { platform::SetMessageBoxService(nullptr); }
  ShownBoxes(const ShownBoxes&) = delete;
  ShownBoxes& operator=(const ShownBoxes&) = delete;

  int Show(const QString& text, const QString& caption, unsigned flags) override {
    texts.push_back(text);
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    platform::SetMessageBoxService(nullptr);  // the default: Qt's box
    const int answer = platform::MessageBox(text, caption, flags);
    platform::SetMessageBoxService(this);
    return answer;
  }

  std::vector<QString> texts;
};

bool SaysOutOfMemory(const QString& text) {
  return text.startsWith("Error ") && text.contains(" bytes of RAM. Not enough memory.");
}

class MemoryLimitTest : public StartupTest {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
#endif
    QDir().mkpath(Projects());
  }
  QString Projects() const { return box.root() + "/projects"; }
  // A project file of `count` sample positions; its path.
  QString WriteProject(const QString& name, int count) const {
    OptionPosition* cursor = nullptr;
    TDynaArrayOf<OptionPosition> positions(&cursor);
    Fill(positions, count);
    QFile file(Projects() + '/' + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(workbench::ProjectBytes(positions, {10, 101.5, 0.5}));
    return file.fileName();
  }
  // Every file of the projects' folder with its bytes.
  std::map<QString, QByteArray> ProjectFiles() const {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(Projects()).entryList(QDir::Files | QDir::Hidden)) {
      QFile file(Projects() + '/' + name);
      if (file.open(QIODevice::ReadOnly)) files[name] = file.readAll();
    }
    return files;
  }
  static bool ListShowsTheDocument() {
    return MainForm->ListView1->ItemCount() == static_cast<int>(MainForm->roduzura->count);
  }
};

// What one open under a limit came to, as the run's exit code: how it ended, and the faults.
enum OpenOutcome {
  kNoBox = 1,              // no out-of-memory box, or a box of another kind
  kDocumentChanged = 2,    // not opened, yet the document is not what it was
  kNotWhole = 4,           // opened, but positions, name, flag, list or chart are not the file's
  kEscaped = 8,            // an error travelled out of the open, or a file was written
  kKept = 16,              // not opened: the box, the document as it was
  kOpened = 32,            // opened, the chart drawn
  kOpenedChartShort = 64,  // opened, the chart blank after its box
};
constexpr int kFaults = kNoBox | kDocumentChanged | kNotWhole | kEscaped;

class OpenUnderLimitTest : public MemoryLimitTest, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  // The small project open, then the large one under the limit; the outcome.
  int OpenLarge(std::uint64_t room) {
    const QString large = WriteProject("large.opr", kLarge);
    const QString small = WriteProject("small.opr", 3);
    const std::map<QString, QByteArray> files = ProjectFiles();
    alarm(60);  // a run that waits for ever ends
    Start({});
    ShownBoxes shown;
    if (!MainForm->openproject(small)) return kEscaped;
    const std::vector<OptionPosition> before(MainForm->roduzura->Records().begin(),
                                             MainForm->roduzura->Records().end());
    const QString caption = MainForm->Caption();
    int outcome = 0;
    bool opened = false;
    {
      const testsupport::AddressSpaceLimit limit(room * kMiB);
      try {
        opened = MainForm->openproject(large);
      } catch (...) {
        outcome |= kEscaped;
      }
    }
    const bool boxed = !shown.texts.empty();
    if (boxed && (shown.texts.size() != 1 || !SaysOutOfMemory(shown.texts[0]))) outcome |= kNoBox;
    if (!opened) {
      outcome |= kKept;
      if (!boxed) outcome |= kNoBox;
      const std::span<const OptionPosition> now = MainForm->roduzura->Records();
      if (now.size() != before.size() ||
          std::memcmp(now.data(), before.data(), before.size() * sizeof(OptionPosition)) != 0 ||
          MainForm->afilename != small || MainForm->Caption() != caption || MainForm->changed ||
          !ListShowsTheDocument()) {
        outcome |= kDocumentChanged;
      }
    } else {
      outcome |= boxed ? kOpenedChartShort : kOpened;
      if (MainForm->roduzura->count != kLarge || MainForm->afilename != large || MainForm->changed ||
          !ListShowsTheDocument() || MainForm->MultiEd->Value() != 10) {
        outcome |= kNotWhole;
      }
      // The chart blank with empty totals until a repaint finds the memory (one may while
      // the box is shown, with the box's reserve given back), or drawn with its totals.
      QImage white(MainForm->bit->Image().size(), MainForm->bit->Image().format());
      white.fill(Qt::white);
      if (MainForm->gewinnEd->Text().isEmpty() != (MainForm->bit->Image() == white)) outcome |= kNotWhole;
    }
    // The program goes on: the chart is drawn now, and a command runs.
    MainForm->PaintBox1Paint(nullptr);
    MainForm->ListView1->SetItemIndex(0);
    MainForm->DuplizierenBtn->Click();
    if (MainForm->gewinnEd->Text().isEmpty() || shown.texts.size() > 1 || !ListShowsTheDocument()) {
      outcome |= kNotWhole;
    }
    if (ProjectFiles() != files) outcome |= kEscaped;
    return outcome;
  }
};

// From no room for the file's bytes, through the positions and the chart, to enough;
// each room is a test of its own.
constexpr std::uint64_t kRooms[] = {1, 4, 8, 12, 16, 20, 24, 64};

TEST_P(OpenUnderLimitTest, ShowsTheBoxAndKeepsTheDocumentOrOpensIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::uint64_t room = GetParam();
  int outcome = 0;
  EXPECT_EXIT(
      std::_Exit(OpenLarge(room)),
      [&](int status) {
        outcome = WIFEXITED(status) ? WEXITSTATUS(status) : kEscaped;
        return WIFEXITED(status) && (outcome & kFaults) == 0;
      },
      "");
  // The rooms reach both ends.
  if (room == std::begin(kRooms)[0]) {
    EXPECT_TRUE(outcome & kKept) << outcome;
  }
  if (room == std::end(kRooms)[-1]) {
    EXPECT_TRUE(outcome & kOpened) << outcome;
  }
}

INSTANTIATE_TEST_SUITE_P(MiB, OpenUnderLimitTest, ::testing::ValuesIn(kRooms));

// A repaint that finds no memory for its valuations: the box once, however often the
// mouse moves, a blank chart with empty totals; drawn again once there is room.
TEST_F(MemoryLimitTest, AChartWithoutMemoryIsBlankAndSaysSoOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [this] {
    alarm(60);
    Start({});
    ShownBoxes shown;
    Fill(*MainForm->roduzura, kLarge);
    MainForm->ListRoduzura();
    int faults = 0;
    {
      const testsupport::AddressSpaceLimit limit(kMiB);
      MainForm->PaintBox1Paint(nullptr);
      MainForm->PaintBox1MouseMove(nullptr, {}, 10, 10);
    }
    if (shown.texts.size() != 1 ||
        !shown.texts[0].startsWith(QString("Error 1 while trying to allocate %1 bytes").arg(kLarge * 280))) {
      faults |= 1;
    }
    QImage white(MainForm->bit->Image().size(), MainForm->bit->Image().format());
    white.fill(Qt::white);
    if (MainForm->bit->Image() != white || !MainForm->gewinnEd->Text().isEmpty() ||
        !MainForm->DeltaEd->Text().isEmpty() || !MainForm->InfoLabel->Caption().isEmpty()) {
      faults |= 2;
    }
    MainForm->PaintBox1Paint(nullptr);
    if (MainForm->bit->Image() == white || MainForm->gewinnEd->Text().isEmpty() || shown.texts.size() != 1) {
      faults |= 4;
    }
    return faults;
  };
  EXPECT_EXIT(std::_Exit(run()), ::testing::ExitedWithCode(0), "");
}

// Add and duplicate need a larger block for the positions: without one, the box, and the
// command ends with the project as it was; delete needs none.
TEST_F(MemoryLimitTest, PositionCommandsWithoutMemoryLeaveTheProjectAsItWas) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [this] {
    alarm(60);
    Start({});
    Fill(*MainForm->roduzura, kLarge);
    MainForm->ListRoduzura();
    MainForm->PaintBox1Paint(nullptr);
    // The dialog shown once before: what it builds at its first showing is there.
    modals.then([](vcl::TForm& form) { form.Close(); });
    MainForm->AddOptionBtn->Click();
    MainForm->SetUnChanged();
    MainForm->ListView1->SetItemIndex(1);
    modals.then([](vcl::TForm&) { EditOptionForm->BitBtn1->Click(); });
    int faults = 0;
    {
      const testsupport::AddressSpaceLimit limit(0);
      MainForm->DuplizierenBtn->Click();
      MainForm->AddOptionBtn->Click();
    }
    if (boxes.shown().size() != 2) faults |= 1;
    for (const auto& shown : boxes.shown()) {
      if (!shown.text.startsWith(QString("Error 2 while trying to allocate %1 bytes").arg((kLarge + 100) * 56))) {
        faults |= 2;
      }
    }
    if (MainForm->roduzura->count != kLarge || MainForm->changed || !ListShowsTheDocument() ||
        MainForm->ListView1->ItemIndex() != 1) {
      faults |= 4;
    }
    boxes.clear();
    boxes.answer(platform::IDYES);
    MainForm->DelBtn->Click();
    if (MainForm->roduzura->count != kLarge - 1 || !MainForm->changed) faults |= 8;
    return faults;
  };
  EXPECT_EXIT(std::_Exit(run()), ::testing::ExitedWithCode(0), "");
}

// Saving needs the file's bytes in one piece: without memory for them, the box, no file
// is written, and the project stays changed.
TEST_F(MemoryLimitTest, SavingWithoutMemoryForTheFilesBytesWritesNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [this] {
    alarm(60);
    const QString path = WriteProject("saved.opr", 3);
    const std::map<QString, QByteArray> files = ProjectFiles();
    Start({});
    Fill(*MainForm->roduzura, kLarge);
    MainForm->afilename = path;
    MainForm->SetChanged();
    int faults = 0;
    {
      const testsupport::AddressSpaceLimit limit(kMiB);
      MainForm->SaveProjectBtn->Click();
    }
    if (boxes.shown().size() != 1 ||
        boxes.shown()[0].text !=
            QString("Error 1 while trying to allocate %1 bytes of RAM. Not enough memory.").arg(4 + kLarge * 55 + 24)) {
      faults |= 1;
    }
    if (ProjectFiles() != files || !MainForm->changed) faults |= 2;
    return faults;
  };
  EXPECT_EXIT(std::_Exit(run()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace workbenchtest
