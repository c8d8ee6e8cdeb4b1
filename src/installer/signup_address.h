#pragma once
// The newsletter sign-up page that the install run opens for a given e-mail address.
#include <QString>

namespace installer {

inline const QString kNewsletterHost = QStringLiteral("www.velmora.example");

// Each UTF-16 unit of `email` in turn: ".", "0"-"9", "@", "A"-"Z", "a"-"z", "[", "]" and "_"
// as they are, any other unit as "%" and its value in upper-case hexadecimal, at least two
// digits ("%20", "%E9", "%20AC"; each half of a surrogate pair on its own). Not trimmed.
QString EncodeEmailAddress(const QString& email);

// "http://" + kNewsletterHost + "/maillisteng.php?EMAIL=" + the encoded address + "&eintragen=1".
QString SignUpAddress(const QString& email);

}  // namespace installer
