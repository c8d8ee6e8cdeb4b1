/*
 * Builds the sign-up page address. The e-mail is percent-encoded one UTF-16 unit at a time,
 * keeping a fixed set of ASCII characters unchanged.
 */
#include "installer/signup_address.h"

namespace installer {
namespace {

bool KeptAsIs(char16_t unit) {
  return unit == '.' || (unit >= '0' && unit <= '9') || unit == '@' || (unit >= 'A' && unit <= 'Z') ||
         (unit >= 'a' && unit <= 'z') || unit == '[' || unit == ']' || unit == '_';
}

}  // namespace

QString EncodeEmailAddress(const QString& email) {
  QString encoded;
  for (const QChar c : email) {
    const char16_t unit = c.unicode();
    if (KeptAsIs(unit)) {
      encoded += c;
    } else {
      // A "+" (0x2B) gives "%2b", which toUpper turns into "%2B"; the width of 2 is only a
      // minimum.
      encoded += QStringLiteral("%%1").arg(unsigned(unit), 2, 16, QLatin1Char('0')).toUpper();
    }
  }
  return encoded;
}

QString SignUpAddress(const QString& email) {
  // The encoded address goes in before the fixed "&eintragen=1" parameter.
  return QStringLiteral("http://") + kNewsletterHost + QStringLiteral("/maillisteng.php?EMAIL=") +
         EncodeEmailAddress(email) + QStringLiteral("&eintragen=1");
}

}  // namespace installer
