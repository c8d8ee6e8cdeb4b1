/*
 * Copies the dialog's public fields into a platform file request. The chosen name is copied back
 * into FileName only when the user picks one.
 */
#include "vcl/dialogs.h"

namespace vcl {

bool TOpenDialog::Execute() {
  platform::FileDialogRequest request;
  request.kind = Kind();
  request.filter = Filter;
  request.defaultExt = DefaultExt;
  while (request.defaultExt.startsWith('.')) request.defaultExt.remove(0, 1);
  request.fileName = FileName;
  request.overwritePrompt = OverwritePrompt;
  const std::optional<QString> chosen = platform::ChooseFile(request);
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}

}  // namespace vcl
