// The icon that reads its files late answers as the icon with each file added, which
// reads them at once, and reads a file's pixels only when asked for them.
#include "platform/qt/lazy_file_icon.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

// A square picture of `side` pixels that differs at every size and with `shade`.
QImage Picture(int side, int shade) {
  QImage picture(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) picture.setPixelColor(x, y, QColor(x * 255 / side, y * 255 / side, shade, 40 + x));
  }
  return picture;
}

class LazyFileIconTest : public ::testing::Test {
 protected:
  // Pictures of 16, 32 and 48 pixels, then a file that is no picture and one that is missing.
  QStringList Files(int shade) {
    QStringList files;
    for (int side : {32, 16, 48}) {
      files << folder.filePath(QStringLiteral("%1.png").arg(side));
      EXPECT_TRUE(Picture(side, shade).save(files.back(), "PNG"));
    }
    QFile text(folder.filePath(QStringLiteral("notes.png")));
    EXPECT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    return files << text.fileName() << folder.filePath(QStringLiteral("missing.png"));
  }

  static void ExpectAsAdded(const QIcon& lazy, const QIcon& added);
  static QIcon Added(const QStringList& files) {
    QIcon icon;
    for (const QString& file : files) icon.addFile(file);
    return icon;
  }

  QTemporaryDir folder;
};

// Read when asked or ahead on a thread, and a copy changed before any question (which
// makes the icon's engine copy itself) as the icon with the files added and changed so.
TEST_F(LazyFileIconTest, AnswersAsTheIconWithEachFileAdded) {
  const QStringList files = Files(90);
  QPixmap extra(12, 12);
  extra.fill(Qt::red);
  QIcon changedAdded = Added(files);
  changedAdded.addPixmap(extra);
  for (platform::qt::ReadFiles read : {platform::qt::ReadFiles::kWhenAsked, platform::qt::ReadFiles::kAheadOnAThread}) {
    SCOPED_TRACE(read == platform::qt::ReadFiles::kWhenAsked ? "read when asked" : "read ahead");
    const QIcon lazy = platform::qt::LazyFileIcon(files, read);
    QIcon changed = lazy;
    changed.addPixmap(extra);
    ExpectAsAdded(lazy, Added(files));
    ExpectAsAdded(changed, changedAdded);
  }
}

TEST_F(LazyFileIconTest, ReadsAheadOnAThreadWhenTold) {
  const QStringList files = Files(10);
  const QIcon ahead = platform::qt::LazyFileIcon(files, platform::qt::ReadFiles::kAheadOnAThread);
  QThreadPool::globalInstance()->waitForDone();
  const QIcon before = Added(files);
  Files(200);
  EXPECT_EQ(ahead.pixmap(32).toImage(), before.pixmap(32).toImage());
}

void LazyFileIconTest::ExpectAsAdded(const QIcon& lazy, const QIcon& added) {
  EXPECT_FALSE(lazy.isNull());
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    for (QIcon::State state : {QIcon::Off, QIcon::On}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", state " << state);
      EXPECT_EQ(lazy.availableSizes(mode, state), added.availableSizes(mode, state));
      for (int side : {8, 16, 20, 32, 40, 48, 64}) {
        SCOPED_TRACE(testing::Message() << side << " pixels");
        const QSize size(side, side);
        EXPECT_EQ(lazy.actualSize(size, mode, state), added.actualSize(size, mode, state));
        EXPECT_EQ(lazy.pixmap(size, mode, state).toImage(), added.pixmap(size, mode, state).toImage());
        EXPECT_EQ(lazy.pixmap(size, 2.0, mode, state).toImage(), added.pixmap(size, 2.0, mode, state).toImage());
      }
      // Painted into a rectangle wider than high, aligned as the icon aligns it.
      QImage fromLazy(70, 40, QImage::Format_ARGB32_Premultiplied), fromAdded = fromLazy;
      fromLazy.fill(Qt::white);
      fromAdded.fill(Qt::white);
      {
        QPainter painter(&fromLazy);
        lazy.paint(&painter, QRect(3, 2, 60, 33), Qt::AlignRight, mode, state);
      }
      {
        QPainter painter(&fromAdded);
        added.paint(&painter, QRect(3, 2, 60, 33), Qt::AlignRight, mode, state);
      }
      EXPECT_EQ(fromLazy, fromAdded);
    }
  }
}

TEST_F(LazyFileIconTest, ReadsAPictureWhenItIsFirstAskedFor) {
  const QStringList files = Files(10);
  const QIcon lazy = platform::qt::LazyFileIcon(files);
  EXPECT_EQ(lazy.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}, {48, 48}}));
  // The files change after the icon was made: it shows what they hold when it is asked.
  const QIcon changed = Added(Files(200));
  EXPECT_EQ(lazy.pixmap(16).toImage(), changed.pixmap(16).toImage());
  EXPECT_NE(lazy.pixmap(16).toImage(), Picture(16, 10));
  EXPECT_EQ(lazy.pixmap(48).toImage(), Picture(48, 200).convertToFormat(lazy.pixmap(48).toImage().format()));
}

// Null only without files, as the icon with each file added, and without sizes when no
// file holds a picture.
TEST_F(LazyFileIconTest, IsNullOnlyWithoutFiles) {
  const QStringList noPicture = Files(0).mid(3);
  for (const QStringList& files : {QStringList(), noPicture}) {
    const QIcon lazy = platform::qt::LazyFileIcon(files);
    EXPECT_EQ(lazy.isNull(), files.isEmpty());
    EXPECT_EQ(lazy.isNull(), Added(files).isNull());
    EXPECT_EQ(lazy.availableSizes(), QList<QSize>());
  }
}

}  // namespace
