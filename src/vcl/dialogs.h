#pragma once
// Open and save dialogs through the platform's dialog service.
#include "platform/filedialog.h"
#include "vcl/component.h"

namespace vcl {

class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

  QString Filter;                // "text|*.ext|text|*.ext"
  QString DefaultExt;            // appended to a chosen name without extension ("opr" or ".opr")
  QString FileName;              // proposed before, chosen after Execute
  bool OverwritePrompt = false;  // save dialogs: ask before an existing file is chosen

  // True when the user chose a file (now in FileName).
  bool Execute();

 protected:
  virtual platform::FileDialogRequest::Kind Kind() const { return platform::FileDialogRequest::Open; }
};

class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

 protected:
  platform::FileDialogRequest::Kind Kind() const override { return platform::FileDialogRequest::Save; }
};

}  // namespace vcl
