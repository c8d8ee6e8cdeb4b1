#pragma once
#include <QString>

namespace installer {

constexpr int kCopyBlockBytes = 4096;

// Copies SourceFile to DestFile in blocks of 4096 bytes, with the status text in
// ProgressStatus and the wait cursor meanwhile. The blocks go through the whole-file
// writer, so a file of that name is replaced only by the whole copy, flushed: a failed
// copy leaves it as it was, or no file. A new file is executable where the source is; a
// replaced one keeps its mode. A failure (a source that does not open, a destination
// that cannot be created, a read, write, close or flush error, or both names meaning one
// file) is reported in the copy error box; the caller goes on either way.
void CopyOneFile(const QString& SourceFile, const QString& DestFile);

// The copy error box for SourceFile and DestFile: information icon, task-modal, no caption.
void ShowCopyError(const QString& SourceFile, const QString& DestFile);

}  // namespace installer
