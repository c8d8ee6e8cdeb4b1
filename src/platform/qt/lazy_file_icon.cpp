#include "platform/qt/lazy_file_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <utility>

namespace platform::qt {
namespace {

// Every answer that needs pixels comes from the icon the files make when added, read on
// the first such question, so the pictures, their scaling and the other modes stay Qt's
// own. A copy (QIcon detaches before a change) reads for itself.
class LazyFileIconEngine final : public QIconEngine {
 public:
  LazyFileIconEngine(QStringList files, QList<QSize> sizes) : files_(std::move(files)), sizes_(std::move(sizes)) {}

  QIconEngine* clone() const override { return new LazyFileIconEngine(*this); }

  // Added files are pictures of the normal mode and the off state.
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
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
      for (const QString& file : files_) loaded_.addFile(file);
    }
    return loaded_;
  }

  QStringList files_;
  QList<QSize> sizes_;
  QIcon loaded_;
  bool read_ = false;
};

}  // namespace

QIcon LazyFileIcon(const QStringList& files) {
  if (files.isEmpty()) return {};
  QStringList readable;
  QList<QSize> sizes;
  for (const QString& file : files) {
    const QSize size = QImageReader(file).size();
    if (!size.isValid()) continue;
    readable << file;
    sizes << size;
  }
  return QIcon(new LazyFileIconEngine(readable, sizes));
}

}  // namespace platform::qt
