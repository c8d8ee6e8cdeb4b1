// The project document: new, open, save, save as, the question about unsaved
// changes, and the changed flag with the caption that shows it.
#include <QFile>
#include <algorithm>
#include <optional>

#include "platform/messagebox.h"
#include "platform/regular_file.h"
#include "platform/whole_file.h"
#include "translation/message_table.h"
#include "vcl/paintbox.h"
#include "workbench/document_caption.h"
#include "workbench/main_form.h"
#include "workbench/project_file.h"

namespace {

// The bytes of an existing regular file that opens for reading and writing, as far
// as a project reader can use them; nothing when it does not open so (missing, not
// allowed, read-only, or no regular file).
std::optional<QByteArray> ReadProjectFile(const QString& path) {
  QFile file;
  if (!platform::OpenRegularFile(file, path, QIODevice::ReadWrite)) return std::nullopt;
  QByteArray bytes = file.read(4);
  const qint64 left = std::min(workbench::ProjectBytesUsed(bytes), file.size()) - bytes.size();
  if (left > 0) bytes += file.read(left);
  return bytes;
}

void ShowFileError(int message) {
  platform::MessageBox(translation::GetMessageText(message), QString(), platform::MB_OK | platform::MB_ICONERROR);
}

}  // namespace

void TMainForm::ConnectDocumentCommands() {
  NewProjektBtn->OnClick = [this](vcl::TComponent* Sender) { NewProjektBtnClick(Sender); };
  Neu1->OnClick = NewProjektBtn->OnClick;
  OpenBtn->OnClick = [this](vcl::TComponent* Sender) { OpenBtnClick(Sender); };
  ffnen1->OnClick = OpenBtn->OnClick;
  SaveProjectBtn->OnClick = [this](vcl::TComponent* Sender) { SaveProjectBtnClick(Sender); };
  Speichern1->OnClick = SaveProjectBtn->OnClick;
  SaveAsBtn->OnClick = [this](vcl::TComponent* Sender) { SaveAsBtnClick(Sender); };
  Speichernunter1->OnClick = SaveAsBtn->OnClick;
  OnCloseQuery = [this](vcl::TComponent* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  // The three inputs that travel with the positions in the project file.
  KursEd->OnChange = [this](vcl::TComponent* Sender) { KursEdCange(Sender); };
  MultiEd->OnChange = KursEd->OnChange;
  VolAddEd->OnChange = KursEd->OnChange;
}

bool TMainForm::openproject(const QString& s) {
  const std::optional<QByteArray> bytes = ReadProjectFile(s);
  if (!bytes) {
    ShowFileError(20);
    return false;
  }
  const workbench::ProjectTrailer trailer = workbench::ReadProject(*bytes, *roduzura);
  // Through the fields: their decimals and bounds apply, and their change events run.
  if (trailer.multiplier) MultiEd->SetValue(*trailer.multiplier);
  if (trailer.underlyingPrice) KursEd->SetValue(*trailer.underlyingPrice);
  if (trailer.volatilityOffset) VolAddEd->SetValue(*trailer.volatilityOffset);
  ListRoduzura();
  PaintBox1Paint(PaintBox1);
  afilename = s;
  SetUnChanged();
  return true;
}

bool TMainForm::writeproject(const QString& s) {
  const QByteArray bytes = workbench::ProjectBytes(*roduzura, {MultiEd->Value(), KursEd->Value(), VolAddEd->Value()});
  // Whether the file could not be made or a write failed on the way, the old file stays whole.
  if (platform::ReplaceWholeFile(s, bytes) != platform::WholeFileWrite::Written) {
    ShowFileError(22);
    return false;
  }
  return true;
}

void TMainForm::NewAll() {
  roduzura->Clear();
  ListRoduzura();
  PaintBox1Paint(PaintBox1);
  afilename.clear();
  SetUnChanged();
}

bool TMainForm::SaveFile() {
  if (afilename.isEmpty()) {
    if (!SaveDialog1->Execute()) return false;
    afilename = SaveDialog1->FileName;
  }
  const bool written = writeproject(afilename);
  if (written) SetUnChanged();
  return written;
}

void TMainForm::SaveProjectBtnClick(vcl::TComponent* /*Sender*/) { SaveFile(); }

void TMainForm::SaveAsBtnClick(vcl::TComponent* /*Sender*/) {
  if (!SaveDialog1->Execute()) return;
  afilename = SaveDialog1->FileName;
  if (writeproject(afilename)) SetUnChanged();
}

bool TMainForm::MayDropChanges() {
  if (!changed) return true;
  const int answer = platform::MessageBox(translation::GetMessageText(18), translation::GetMessageText(19),
                                          platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (answer == platform::IDYES) return SaveFile();
  return answer == platform::IDNO;
}

void TMainForm::NewProjektBtnClick(vcl::TComponent* /*Sender*/) {
  if (MayDropChanges()) NewAll();
}

bool TMainForm::OpenFile() {
  if (!OpenDialog1->Execute()) return false;
  return openproject(OpenDialog1->FileName);
}

void TMainForm::OpenBtnClick(vcl::TComponent* /*Sender*/) {
  if (MayDropChanges()) OpenFile();
}

void TMainForm::FormCloseQuery(vcl::TComponent* /*Sender*/, bool& CanClose) {
  CanClose = false;
  if (MayDropChanges()) CanClose = true;
}

void TMainForm::SetChanged() {
  changed = true;
  ShowCaption();
}

void TMainForm::SetUnChanged() {
  changed = false;
  ShowCaption();
}

void TMainForm::ShowCaption() {
  SetCaption(workbench::DocumentCaption(maincap, afilename, changed, translation::GetMessageText(21)));
}
