#pragma once
// Timer: while enabled, fires OnTimer every Interval milliseconds. Switching it
// off and on again starts the interval afresh.
#include "vcl/component.h"

class QTimer;

namespace vcl {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TNotifyEvent OnTimer;

 private:
  void Update();
  QTimer* timer_;
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace vcl
