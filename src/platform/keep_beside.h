#pragma once
// Keeps a file's present bytes under a name of its own beside it, before the file is
// replaced: what cannot be read now can still be rescued by hand.
#include <QString>

namespace platform {

// Gives the file that `path` leads to (its links followed) a second name beside it:
// its name + `suffix`, or + `suffix` + "-2", "-3", ... when that is taken. Where the
// folder has no second names for a file, the bytes are copied there instead. True when
// kept, or when there is no file to keep; `kept` receives the name used.
bool KeepBeside(const QString& path, const QString& suffix, QString* kept = nullptr);

}  // namespace platform
