#include "platform/qt/lazy_file_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>
#include <memory>
#include <utility>
#include <vector>

namespace platform::qt {
namespace {

// The files' pictures read on a thread of Qt's pool, for the icon that asks first; read
// on the asking thread when the pool has not started reading them yet.
class ReadAhead {
 public:
  explicit ReadAhead(QStringList files) : files_(std::move(files)) {}

  void Start(const std::shared_ptr<ReadAhead>& self) {
    QThreadPool::globalInstance()->start([self] {
      if (self->Claim()) self->Read();
    });
  }

  // The pictures of every file in order, every picture a file holds, as QIcon::addFile
  // reads them.
  std::vector<QImage> Pictures() {
    if (Claim()) Read();
    QMutexLocker lock(&mutex_);
    while (state_ != kRead) read_.wait(&mutex_);
    return images_;
  }

 private:
  enum State { kWaiting, kReading, kRead };

  bool Claim() {
    const QMutexLocker lock(&mutex_);
    if (state_ != kWaiting) return false;
    state_ = kReading;
    return true;
  }
  void Read() {
    std::vector<QImage> images;
    for (const QString& file : files_) {
      QImageReader reader(file);
      QImage image;
      while (reader.read(&image)) images.push_back(image);
    }
    const QMutexLocker lock(&mutex_);
    images_ = std::move(images);
    state_ = kRead;
    read_.wakeAll();
  }

  const QStringList files_;
  QMutex mutex_;
  QWaitCondition read_;
  State state_ = kWaiting;
  std::vector<QImage> images_;
};

// Every answer that needs pixels comes from the icon the files make when added, read on
// the first such question, so the pictures, their scaling and the other modes stay Qt's
// own; pictures read ahead are added as they are (the same entries, in file order). A copy
// (QIcon detaches before a change) reads for itself.
class LazyFileIconEngine final : public QIconEngine {
 public:
  LazyFileIconEngine(QStringList files, QList<QSize> sizes, std::shared_ptr<ReadAhead> ahead)
      : files_(std::move(files)), sizes_(std::move(sizes)), ahead_(std::move(ahead)) {}

  QIconEngine* clone() const override { return new LazyFileIconEngine(*this); }

  // Added files are pictures of the normal mode and the off state; once read, the icon
  // may have been changed.
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (read_) return loaded_.availableSizes(mode, state);
    if (mode == QIcon::Normal && state == QIcon::Off) return sizes_;
    return {};
  }
  // As an icon that files were added to, even files that hold no picture.
  bool isNull() override { return false; }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Loaded().pixmap(size / scale, scale, mode, state);
  }
  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
    Loaded().addPixmap(pixmap, mode, state);
  }
  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Loaded().addFile(fileName, size, mode, state);
  }
  QString iconName() override { return Loaded().name(); }

 private:
  LazyFileIconEngine(const LazyFileIconEngine& other) = default;

  QIcon& Loaded() {
    if (!read_) {
      read_ = true;
      if (ahead_ != nullptr) {
        for (const QImage& image : ahead_->Pictures()) loaded_.addPixmap(QPixmap::fromImage(image));
      } else {
        for (const QString& file : files_) loaded_.addFile(file);
      }
    }
    return loaded_;
  }

  QStringList files_;
  QList<QSize> sizes_;
  std::shared_ptr<ReadAhead> ahead_;  // shared by the copies
  QIcon loaded_;
  bool read_ = false;
};

}  // namespace

QIcon LazyFileIcon(const QStringList& files, ReadFiles read) {
  if (files.isEmpty()) return {};
  QStringList readable;
  QList<QSize> sizes;
  for (const QString& file : files) {
    const QSize size = QImageReader(file).size();
    if (!size.isValid()) continue;
    readable << file;
    sizes << size;
  }
  std::shared_ptr<ReadAhead> ahead;
  if (read == ReadFiles::kAheadOnAThread) {
    ahead = std::make_shared<ReadAhead>(readable);
    ahead->Start(ahead);
  }
  return QIcon(new LazyFileIconEngine(readable, sizes, ahead));
}

}  // namespace platform::qt
