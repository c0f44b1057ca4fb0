// Qt's Japanese translation from the system's translations folder.
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ledgora {

// Sets the default locale first, whether or not the translation loads. The application owns the
// translator, which keeps it alive after this call; if loading fails, it is not installed.
void InstallJapanese(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace ledgora
