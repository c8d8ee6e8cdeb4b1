#pragma once
// Form storage: keeps a window's placement and named stored properties in the
// user's registry branch, HKEY_CURRENT_USER\IniFileName\IniSection. It restores them
// when the window is first shown (before the window's own show event) and saves
// them when a close query allows closing, or when the window is destroyed
// without that having happened.
//
// Values, all strings: "<component>_<property>" for each stored property
// ("ZinsEd.Value" is kept as ZinsEd_Value, the number as C-locale text), and the
// placement as FormVersion, Flags, ShowCmd, PixelsPerInch, MinMaxPos, NormPos
// ("left,top,right,bottom" of the normal window) and Visible. A stored value that
// is not a string or does not parse is ignored: the hive is rewritten only at closing,
// so raising it would hide the window at every start. An error while restoring is shown
// and the window appears all the same; a registry that cannot be written is shown as an
// error and does not keep the window from closing.
#include <QStringList>

#include "vcl/form.h"

namespace vcl {

class TFormStorage : public TComponent, private TFormHook {
 public:
  explicit TFormStorage(TForm* form);
  ~TFormStorage() override;

  bool Active = true;
  QString IniFileName;  // "Software\" and the program file's name without extension
  QString IniSection;   // the window's class name, e.g. "TMainForm"
  // "Component.Property" of components the window owns; a spin edit's Value, an edit's Text.
  QStringList StoredProps;

  void RestoreFormPlacement();
  void SaveFormPlacement();

 private:
  void FormShowing(TForm& form, bool first) override;
  void FormMayClose(TForm& form) override;
  void FormDestroying(TForm& form) override;
  QString Key() const;

  TForm* form_;
  bool saved_ = false;
};

}  // namespace vcl
