#pragma once
// Numbers as the user's locale shows them: fixed notation with a given count of
// decimals, the general text of list cells, and parsing of such a text back. QLocale() is the system locale
// unless a test sets another default.
#include <QString>
#include <optional>

namespace platform {

// `value` rounded to `decimals` places (0 to 18) in fixed notation with the
// locale's decimal separator and no group separators. The value is first taken
// to 15 significant digits, then rounded half away from zero, so 1.00005 shows
// as "1.0001" with 4 decimals. Not-a-number and infinities read "NAN", "INF", "-INF".
QString FormatFixed(double value, int decimals);

// The shortest text of `value` to 15 significant digits, with the locale's decimal
// separator: fixed notation ("0.5", "-1234.25", "0.0000123") from 0.00001 up to
// below 10^15, else a mantissa and a power of ten ("1E-6", "1,5E20"); 0 shows "0".
// Not-a-number and infinities read as in FormatFixed.
QString FormatGeneral(double value);

// The number in `text` (blanks around it allowed; the locale's decimal separator,
// an optional exponent, no group separators); nothing when it is no number.
std::optional<double> ParseFloat(const QString& text);

}  // namespace platform
