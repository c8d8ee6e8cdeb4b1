#include "platform/floattext.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

// The value's magnitude to 15 significant digits: the digits d0 d1 ... d14 and the
// power of ten of d0.
struct Significant {
  std::string digits;
  int exp;
};

Significant FifteenDigits(double value) {
  // As printf's "%.14e" writes it (correctly rounded), without its locale and format parsing.
  char buffer[40];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  Significant s;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') s.digits.push_back(*p);
  }
  std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, r.ptr, s.exp);
  return s;
}

QString NonFiniteText(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

QString FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  decimals = std::clamp(decimals, 0, 18);
  const auto [digits, exp] = FifteenDigits(value);

  // Digit string of the integer part and `decimals` fraction digits, then round
  // on the first dropped digit (half away from zero).
  int point = exp + 1;  // digits before the decimal point
  std::string body;
  if (point <= 0) {
    body.assign(static_cast<size_t>(1 - point), '0');  // "0" and the leading fraction zeros
    body += digits;
    point = 1;
  } else {
    body = digits;
    if (static_cast<int>(body.size()) < point) body.append(static_cast<size_t>(point) - body.size(), '0');
  }
  const size_t keep = static_cast<size_t>(point + decimals);
  if (body.size() < keep + 1) body.append(keep + 1 - body.size(), '0');
  const bool roundUp = body[keep] >= '5';
  body.resize(keep);
  if (roundUp) {
    int i = static_cast<int>(keep) - 1;
    for (; i >= 0; --i) {
      if (body[static_cast<size_t>(i)] == '9') {
        body[static_cast<size_t>(i)] = '0';
      } else {
        ++body[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) {
      body.insert(body.begin(), '1');
      ++point;
    }
  }
  // Leading zeros of the integer part go, one stays.
  size_t lead = 0;
  while (static_cast<int>(lead) < point - 1 && body[lead] == '0') ++lead;
  body.erase(0, lead);
  point -= static_cast<int>(lead);

  const bool zero = body.find_first_not_of('0') == std::string::npos;
  QString text = (value < 0 && !zero) ? QStringLiteral("-") : QString();
  text += QString::fromLatin1(body.data(), point);
  if (decimals > 0) {
    text += QLocale().decimalPoint();
    text += QString::fromLatin1(body.data() + point, decimals);
  }
  return text;
}

QString FormatGeneral(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return QStringLiteral("0");
  auto [digits, exp] = FifteenDigits(value);
  digits.erase(digits.find_last_not_of('0') + 1);  // the first digit is never 0

  QString text = value < 0 ? QStringLiteral("-") : QString();
  const QString point = QLocale().decimalPoint();
  auto append = [&text](const std::string& part) { text += QString::fromLatin1(part.data(), qsizetype(part.size())); };
  if (exp < -5 || exp >= 15) {
    append(digits.substr(0, 1));
    if (digits.size() > 1) {
      text += point;
      append(digits.substr(1));
    }
    text += QLatin1Char('E') + QString::number(exp);
  } else if (exp >= 0) {
    const auto whole = static_cast<size_t>(exp) + 1;
    if (digits.size() < whole) digits.append(whole - digits.size(), '0');
    append(digits.substr(0, whole));
    if (digits.size() > whole) {
      text += point;
      append(digits.substr(whole));
    }
  } else {
    text += QLatin1Char('0') + point + QString(-exp - 1, QLatin1Char('0'));
    append(digits);
  }
  return text;
}

std::optional<double> ParseFloat(const QString& text) {
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = locale.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace platform
