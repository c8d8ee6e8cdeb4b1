#pragma once
// The lookup every text of the program passes through.
#include <QString>

namespace translation {

// The German `text` in the active language, its outer blanks (U+0020) kept. A
// text the dictionary does not hold is added as a new row (without its outer
// blanks), the file is rewritten at once, and the text comes back unchanged.
// Empty and blank-only texts pass unchanged and add nothing. A failed write of
// the file after it was created throws EInOutError; the new row stays in memory.
QString TranslateText(const QString& text);

}  // namespace translation
