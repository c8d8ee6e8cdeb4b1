/*
 * TTimer drives a QTimer it owns. Each change of the interval or of enabled runs Update, which
 * stops the QTimer and restarts it only when it is enabled with a positive interval.
 */
#include "vcl/timer.h"

#include <QTimer>

#include "vcl/application.h"

namespace vcl {

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(new QTimer) {
  QObject::connect(timer_, &QTimer::timeout, [this] { Fire(OnTimer, this); });
  Update();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::SetInterval(int ms) {
  interval_ = ms;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void TTimer::Update() {
  timer_->stop();
  if (enabled_ && interval_ > 0) timer_->start(interval_);
}

}  // namespace vcl
