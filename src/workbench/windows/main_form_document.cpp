// The project document: new, open, save, save as, the question about unsaved
// changes, and the changed flag with the caption that shows it.
#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>

#include "common/errors.h"
#include "common/out_of_memory.h"
#include "platform/messagebox.h"
#include "platform/regular_file.h"
#include "platform/whole_file.h"
#include "translation/message_table.h"
#include "vcl/paintbox.h"
#include "workbench/document_caption.h"
#include "workbench/project_file.h"
#include "workbench/windows/main_form.h"

namespace {

enum class ProjectRead { Read, NotOpened, OutOfMemory };

// The out-of-memory box for `bytes`; nothing when not even the box can be had.
void ReportOutOfMemory(std::uint64_t bytes) {
  try {
    common::ShowOutOfMemory(bytes);
  } catch (const std::bad_alloc&) {
  }
}

// Reads the project file `path` into `positions` and `trailer`. NotOpened when it is no
// existing regular file that opens for reading and writing; OutOfMemory, after the box,
// when its bytes or its records find no memory. Reads no more than a reader can use, in
// one buffer, given back before this returns.
ProjectRead ReadProjectFile(const QString& path, TDynaArrayOf<OptionPosition>& positions,
                            workbench::ProjectTrailer& trailer) {
  QFile file;
  if (!platform::OpenRegularFile(file, path, QIODevice::ReadWrite)) return ProjectRead::NotOpened;
  const qint64 used = std::min(workbench::ProjectBytesUsed(file.peek(4)), file.size());
  std::unique_ptr<char[]> bytes(new (std::nothrow) char[static_cast<std::size_t>(std::max<qint64>(used, 1))]);
  if (!bytes) {
    ReportOutOfMemory(static_cast<std::uint64_t>(used));
    return ProjectRead::OutOfMemory;
  }
  const qint64 read = std::max<qint64>(file.read(bytes.get(), used), 0);
  try {
    trailer = workbench::ReadProject(QByteArrayView(bytes.get(), read), positions);
  } catch (const EOutOfMemory&) {
    return ProjectRead::OutOfMemory;  // the container has shown its box
  } catch (const std::bad_alloc&) {
    // Not even the container's box found memory: room for it first.
    const std::uint64_t wanted = positions.BlockSizeFor(positions.count + 1);
    bytes.reset();
    positions.Clear();
    ReportOutOfMemory(wanted);
    return ProjectRead::OutOfMemory;
  }
  return ProjectRead::Read;
}

void ShowFileError(translation::Message message) {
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
  // Read beside the document, which stays as it was when the file does not fit in memory.
  OptionPosition* read = nullptr;
  TDynaArrayOf<OptionPosition> positions(&read);
  workbench::ProjectTrailer trailer;
  switch (ReadProjectFile(s, positions, trailer)) {
    case ProjectRead::NotOpened:
      ShowFileError(translation::kCannotOpenFile);
      return false;
    case ProjectRead::OutOfMemory:
      return false;
    case ProjectRead::Read:
      break;
  }
  roduzura->Exchange(positions);
  positions.Clear();  // the old positions go
  // From here the positions are the file's: a save writes them there, whatever their
  // views meet on the way.
  afilename = s;
  // Through the fields: their decimals and bounds apply, and their change events run.
  // The repaints they ask for are drawn as one, after the list.
  HoldRepaints();
  const auto release = qScopeGuard([this] { heldRepaints_.reset(); });
  if (trailer.multiplier) MultiEd->SetValue(*trailer.multiplier);
  if (trailer.underlyingPrice) KursEd->SetValue(*trailer.underlyingPrice);
  if (trailer.volatilityOffset) VolAddEd->SetValue(*trailer.volatilityOffset);
  ListRoduzura();
  RepaintHeld();
  SetUnChanged();
  return true;
}

bool TMainForm::writeproject(const QString& s) {
  QByteArray bytes;
  try {
    bytes = workbench::ProjectBytes(*roduzura, {MultiEd->Value(), KursEd->Value(), VolAddEd->Value()});
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory(static_cast<std::uint64_t>(workbench::ProjectBytesFor(roduzura->count)));
    return false;
  }
  // Whether the file could not be made or a write failed on the way, the old file stays whole.
  if (platform::ReplaceWholeFile(s, bytes) != platform::WholeFileWrite::Written) {
    ShowFileError(translation::kCannotCreateFile);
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
  const int answer = platform::MessageBox(translation::GetMessageText(translation::kSaveChangesQuestion),
                                          translation::GetMessageText(translation::kSave),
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
  SetCaption(workbench::DocumentCaption(maincap, afilename, changed,
                                        translation::GetMessageText(translation::kUntitledFileName)));
}
