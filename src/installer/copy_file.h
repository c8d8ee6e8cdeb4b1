#pragma once
#include <QString>

namespace installer {

constexpr int kCopyBlockBytes = 4096;

// Copies SourceFile to DestFile in blocks of 4096 bytes, replacing a file of that name,
// with the status text in ProgressStatus and the wait cursor meanwhile. A failure (a
// source that does not open, a destination that cannot be created, a read, write or
// close error, or both names meaning one file) is reported in the copy error box; the
// caller goes on either way.
void CopyOneFile(const QString& SourceFile, const QString& DestFile);

// The copy error box for SourceFile and DestFile: information icon, task-modal, no caption.
void ShowCopyError(const QString& SourceFile, const QString& DestFile);

}  // namespace installer
