#pragma once
// What both programs' main blocks do first about the file-size limit (RLIMIT_FSIZE).

namespace platform {

// By default a write past the limit kills the process with SIGXFSZ. Ignored, the
// write fails with EFBIG instead and is reported like any other failed write (the
// whole-file writer keeps the old file). Call it before anything writes a file.
void IgnoreFileSizeLimitSignal();

}  // namespace platform
