#pragma once
// The progress window's status field. CopyOneFile replaces its text for every file;
// the progress window binds to it and shows each new text before the call returns.
#include <QString>
#include <functional>

namespace installer {

class StatusField {
 public:
  void SetText(const QString& text) {
    text_ = text;
    if (onText_) onText_(text_);
  }
  const QString& Text() const { return text_; }
  // `onText` runs at once for every new text; an empty function unbinds.
  void Bind(std::function<void(const QString&)> onText) { onText_ = std::move(onText); }

 private:
  QString text_;
  std::function<void(const QString&)> onText_;
};

extern StatusField ProgressStatus;

}  // namespace installer
