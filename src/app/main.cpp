// Zentora Suite: start-up.
#include "app/Version.h"
#include "device/Horloge.h"
#include "device/PortSysteme.h"
#include "device/SourcePorts.h"
#include "files/Configuration.h"
#include "ui/core/principal/RacineApplication.h"
#include "ui/qt/document/DialoguesFichier.h"
#include "ui/qt/principal/FenetrePrincipale.h"
#include "ui/qt/QtDialogue.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentora Suite V3.6"));
    QApplication::setApplicationVersion(QString::fromLatin1(Zent::VersionProgramme));
    // After any modal box the caret goes back where it was, in the same show.
    Zent::SuitLesBoites();

    // Everything the windows use of the machine, made here once.
    Zent::QtMessages messages;
    Zent::QtSons sons;
    Zent::SourcePortsSysteme ports;
    Zent::HorlogeSysteme horloge;
    Zent::RacineApplication racine{ports, horloge, Zent::NouveauPortSysteme, messages, sons,
                                   Zent::SeparateurDecimalSysteme(), QLocale::system().name().toStdString()};
    Zent::DialoguesFichierQt dialogues;
    Zent::FenetrePrincipale fenetre(racine, dialogues);
    messages.SetParent(&fenetre);

    const std::string configuration = Zent::CheminConfiguration();
    fenetre.SetFichierConfiguration(configuration);
    fenetre.SetVersion(QString::fromLatin1(Zent::VersionProgramme));
    const std::optional<int> langue = Zent::LitLangue(configuration);
    if (!langue) {
        QMessageBox::critical(nullptr, QStringLiteral("Zentora Suite"),
                              QStringLiteral("Le fichier de configuration %1 ne peut pas être créé.\n"
                                             "The configuration file %1 cannot be created.")
                                  .arg(QString::fromStdString(configuration)));
        return 1;
    }
    fenetre.SetLangue(*langue);
    fenetre.show();

    // A program file given on the command line is opened at once.
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-')))
            fenetre.OuvreFichier(arguments[i]);
    return QApplication::exec();
}
