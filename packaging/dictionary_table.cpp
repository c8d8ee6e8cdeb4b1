#include "packaging/dictionary_table.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace packaging {
namespace {

// The text after "de: " or "en: " with its escapes replaced; an error message instead
// when an escape is unknown or cut off.
std::optional<QString> Unescape(QStringView text, QString& error) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) {
      error = QStringLiteral("a backslash ends the line (write \\\\ for a backslash)");
      return std::nullopt;
    }
    switch (text[i].unicode()) {
      case u'n':
        out += u'\n';
        break;
      case u'r':
        out += u'\r';
        break;
      case u't':
        out += u'\t';
        break;
      case u'\\':
        out += u'\\';
        break;
      default:
        error = QStringLiteral("unknown escape \\%1 (only \\n, \\r, \\t and \\\\)").arg(text[i]);
        return std::nullopt;
    }
  }
  return out;
}

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

// What keeps the program from using `text` as written; empty when nothing does.
QString GermanFault(const QString& text) {
  if (text.isEmpty()) return QStringLiteral("the German text is empty");
  if (text.front() == u' ' || text.back() == u' ') {
    return QStringLiteral("the German text begins or ends with a blank, so the program never finds it");
  }
  if (text.contains(QChar(0))) return QStringLiteral("the German text holds a zero character");
  return {};
}

QString EnglishFault(const QString& text) {
  if (text.isEmpty()) return QStringLiteral("the English text is empty");
  if (IsBlankOrControl(text.front()) || IsBlankOrControl(text.back())) {
    return QStringLiteral("the English text begins or ends with a blank or control character, which the program drops");
  }
  if (text.contains(QChar(0))) return QStringLiteral("the English text holds a zero character");
  return {};
}

}  // namespace

DictionaryTable ParseDictionaryTable(QByteArrayView utf8) {
  DictionaryTable table;
  auto fail = [&table](int line, const QString& message) { table.errors.push_back({line, message}); };
  QHash<QString, int> firstLine;  // German text -> line of its entry
  // The last "de:" line while it waits for its "en:" line; a faulty one still takes its
  // "en:" line, so one fault gives one error.
  std::optional<TableEntry> german;
  bool germanUsable = false;
  auto noEnglish = [&] {
    if (german && germanUsable) fail(german->line, QStringLiteral("\"%1\" has no \"en:\" line").arg(german->german));
    german.reset();
  };

  int number = 0;
  // A line that cannot be read is taken for the line that was due, so the next one
  // raises nothing more.
  auto unreadable = [&](const QString& message) {
    fail(number, message);
    if (german) {
      german.reset();
    } else {
      german = TableEntry{QString(), QString(), number};
      germanUsable = false;
    }
  };
  qsizetype start = 0;
  while (start < utf8.size()) {
    qsizetype end = utf8.indexOf('\n', start);
    if (end < 0) end = utf8.size();
    QByteArrayView bytes = utf8.sliced(start, end - start);
    start = end + 1;
    ++number;
    if (bytes.endsWith('\r')) bytes.chop(1);

    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString line = decode(bytes);
    if (decode.hasError()) {
      unreadable(QStringLiteral("the line is not UTF-8"));
      continue;
    }
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const bool isGerman = line.startsWith(u"de: ") || line == u"de:";
    const bool isEnglish = line.startsWith(u"en: ") || line == u"en:";
    if (!isGerman && !isEnglish) {
      unreadable(QStringLiteral("a line starts with \"de: \", \"en: \" or \"#\", or is empty"));
      continue;
    }
    QString fault;
    const std::optional<QString> text = Unescape(QStringView(line).sliced(std::min<qsizetype>(4, line.size())), fault);
    if (isGerman) {
      noEnglish();
      if (text) fault = GermanFault(*text);
      if (fault.isEmpty()) {
        if (const auto seen = firstLine.constFind(*text); seen != firstLine.cend()) {
          fault = QStringLiteral("\"%1\" is listed twice (first on line %2)").arg(*text).arg(*seen);
        }
      }
      if (!fault.isEmpty()) fail(number, fault);
      germanUsable = fault.isEmpty();
      if (germanUsable) firstLine.insert(*text, number);
      german = TableEntry{text.value_or(QString()), QString(), number};
      continue;
    }
    if (!german) {
      fail(number, QStringLiteral("an \"en:\" line without a \"de:\" line before it"));
      continue;
    }
    if (text) fault = EnglishFault(*text);
    if (!fault.isEmpty()) {
      fail(number, fault);
    } else if (germanUsable) {
      german->english = *text;
      table.entries.push_back(*german);
    }
    german.reset();
  }
  noEnglish();
  return table;
}

}  // namespace packaging
