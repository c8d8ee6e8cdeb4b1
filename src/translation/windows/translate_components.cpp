/*
 * Translates the texts of a component tree in place. TranslateComponents walks the ownership tree
 * breadth-first through a queue of ComponentRef records and hands each owned component to Treat.
 * Treat picks the first class row that fits and sends that class's text properties through
 * TranslateText. The root itself is not treated; when it is a form, only its caption is
 * translated.
 */
#include "translation/windows/translate_components.h"

#include "common/dynaarray.h"
#include "translation/translate_text.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/containers.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/listview.h"
#include "vcl/menus.h"
#include "vcl/spinedit.h"
#include "vcl/stringgrid.h"
#include "vcl/textcontrols.h"

namespace translation {
namespace {

using namespace vcl;

struct ComponentRef {
  TComponent* component;
};

template <class T>
T* As(TComponent* c) {
  return dynamic_cast<T*>(c);
}

void TranslateHint(TControl* control) { control->SetHint(TranslateText(control->Hint())); }

// The class table: the first row whose class the component is or derives from decides.
void Treat(TComponent* c) {
  // A component of these five classes goes no further down the table. Each cast below adds what
  // its class carries, so a checkbox gets its hint and, if it is a TButtonControl, also its
  // caption.
  if (As<TLabel>(c) || As<TCheckBox>(c) || As<TRadioButton>(c) || As<TTabSheet>(c) || As<TForm>(c)) {
    if (auto* check = As<TCheckBox>(c)) TranslateHint(check);
    if (auto* label = As<TLabel>(c)) label->SetCaption(TranslateText(label->Caption()));
    if (auto* button = As<TButtonControl>(c)) button->SetCaption(TranslateText(button->Caption()));
    if (auto* sheet = As<TTabSheet>(c)) sheet->SetCaption(TranslateText(sheet->Caption()));
    if (auto* form = As<TForm>(c)) form->SetCaption(TranslateText(form->Caption()));
  } else if (auto* button = As<TButton>(c)) {
    button->SetCaption(TranslateText(button->Caption()));
    TranslateHint(button);
  } else if (auto* speed = As<TSpeedButton>(c)) {
    speed->SetCaption(TranslateText(speed->Caption()));
    TranslateHint(speed);
  } else if (auto* group = As<TGroupBox>(c)) {
    group->SetCaption(TranslateText(group->Caption()));
    TranslateHint(group);
  } else if (auto* item = As<TMenuItem>(c)) {
    item->SetCaption(TranslateText(item->Caption()));
    item->SetHint(TranslateText(item->Hint()));
  } else if (auto* spin = As<TRxSpinEdit>(c)) {
    TranslateHint(spin);
  } else if (auto* grid = As<TStringGrid>(c)) {
    // Only row 0, the headings, is translated; the body cells keep their texts.
    for (int col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, 0, TranslateText(grid->Cells(col, 0)));
  } else if (auto* list = As<TListView>(c)) {
    for (int i = 0; i < list->ColumnCount(); ++i) list->SetColumnCaption(i, TranslateText(list->ColumnCaption(i)));
  } else if (auto* dialog = As<TOpenDialog>(c)) {
    dialog->Filter = TranslateText(dialog->Filter);
  } else if (auto* memo = As<TMemo>(c)) {
    TStrings& lines = memo->Lines();
    lines.Insert(0, "dummy");
    lines.Delete(0);
    memo->Repaint();
    for (int i = 0; i < lines.Count(); ++i) lines.Set(i, TranslateText(lines.Get(i)));
  } else if (auto* edit = As<TEdit>(c)) {
    edit->SetText(TranslateText(edit->Text()));
  }
}

}  // namespace

void TranslateComponents(TComponent* root) {
  ComponentRef* queued = nullptr;
  ComponentRef* found = nullptr;
  TDynaArrayOf<ComponentRef> queue(&queued);
  TDynaArrayOf<ComponentRef> children(&found);
  queue.Add()->component = root;
  if (auto* form = As<TForm>(root)) form->SetCaption(TranslateText(form->Caption()));
  while (queue.count > 0) {
    children.Clear();
    TComponent* front = queue.GetObject(0)->component;
    // Children are taken from the last to the first, and each is treated as soon as it is found,
    // before any of its own children.
    for (int i = front->ComponentCount() - 1; i >= 0; --i) {
      TComponent* child = front->Components(i);
      children.Add()->component = child;
      Treat(child);
    }
    // The front leaves the queue only after its children were collected; they then join the
    // queue's end.
    queue.Delete(0);
    children.First();
    while (children.WhileNext()) queue.Add()->component = found->component;
    children.Clear();
  }
}

}  // namespace translation
