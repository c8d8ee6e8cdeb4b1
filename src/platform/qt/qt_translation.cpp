/*
 * Loads Qt's qtbase translation for a locale into a single translator owned by the application,
 * replacing any language loaded before.
 */
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "platform/qt/qt_defaults.h"

namespace platform::qt {

bool InstallQtTranslation(const QLocale& locale) {
  // One translator for the application; loading another language replaces its texts.
  static QPointer<QTranslator> translator;
  // QPointer turns null once the application, its parent, has deleted it, so a new one is made
  // then.
  if (translator == nullptr) translator = new QTranslator(QCoreApplication::instance());
  // It is removed before loading, so a failed load leaves Qt's texts in English rather than in the
  // last language.
  QCoreApplication::removeTranslator(translator);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace platform::qt
