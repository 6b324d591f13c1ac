/*
 * Installs Qt's own German "qtbase" translations from Qt's translations folder, at most once per
 * process, and reports whether they are in place.
 */
#include "platform/win/apptranslations_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool AfxLoadGermanQtTranslations()
{
    // Set only after a successful load, so a failed call leaves the next one free to try again;
    // the translator is parented to the application.
    static QTranslator* s_pTranslator = nullptr;
    if (s_pTranslator)
        return true;
    auto* pTranslator = new QTranslator(QCoreApplication::instance());
    if (!pTranslator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete pTranslator;
        return false;
    }
    QCoreApplication::installTranslator(pTranslator);
    s_pTranslator = pTranslator;
    return true;
}
