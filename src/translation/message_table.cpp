/*
 * Holds the numbered German message texts and fetches each one through TranslateText.
 * TranslateText looks the text up in the dictionary and adds any unknown text as a new row.
 */
#include "translation/message_table.h"

#include <QString>

#include "translation/translate_text.h"

namespace translation {

const std::array<QStringView, kMessageCount + 1> MessageTable = {
    u"",
    u"Bitte schließen Sie das Programm und starten Sie es erneut!",
    u"Übersetzen",
    u"https://www.velmora.example/",
    u"Wollen Sie diese Zeile löschen?",
    u"Suchen",
    u"Weiter suchen?",
    u"",
    u"Der Preis kann beim Verkauf nicht positiv sein.",
    u"Der Preis kann beim Kauf nicht negativ sein.",
    u"Deaktiviert",
    u"Aktiviert",
    u"Kauf",
    u"Verkauf",
    u"Call",
    u"Put",
    u"",
    u"",
    u"Die Datei ist noch nicht gespeichert. Wollen Sie jetzt speichern?",
    u"Speichern",
    u"Konnte die Datei nicht öffnen!",
    u"unbenannt.opr",
    u"Konnte die Datei nicht erzeugen!",
    u"",
    u"Sind Sie sicher, dass Sie die markierte Option aus der Liste entfernen möchten?",
    u"Option löschen?",
    u"Sie müssen zunächst eine Option in der Liste auswählen.",
    u"",
    u"",
    u"Ordergebühren:",
    u"Preis der Roduzura:",
    u"Gesamt Theta:",
    u"Gesamt Vega:",
    u"Gesamt Gamma:",
};

void RegisterMessages() {
  // Translating each message is what registers it. A text not yet in the dictionary gets a row and
  // a save. Empty entries return at once from TranslateText and add nothing.
  for (int n = 1; n <= kMessageCount; ++n) TranslateText(MessageTable[static_cast<std::size_t>(n)].toString());
}

QString GetMessageText(int n) {
  if (n < 1 || n > kMessageCount) return {};
  return TranslateText(MessageTable[static_cast<std::size_t>(n)].toString());
}

}  // namespace translation
