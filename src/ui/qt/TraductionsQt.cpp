/*
 * Swaps Qt's own translator for the chosen language, holding the installed one in a
 * function-static pointer so that at most one is installed.
 */
#include "ui/qt/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Zent {

bool AppliqueTraductionsQt(Langue langue)
{
    static QTranslator* traducteur = nullptr;
    if (traducteur) {
        QCoreApplication::removeTranslator(traducteur);
        delete traducteur;
        traducteur = nullptr;
    }
    if (langue != Francais)
        return true;
    auto* nouveau = new QTranslator;
    // qt_fr gathers qtbase_fr and the other modules' catalogues.
    if (!nouveau->load(QStringLiteral("qt_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // On a failed load none stays installed: the previous one was already removed.
        delete nouveau;
        return false;
    }
    QCoreApplication::installTranslator(nouveau);
    traducteur = nouveau;
    return true;
}

} // namespace Zent
