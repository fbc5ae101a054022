// Zentora Suite: start-up.
#include "app/Version.h"
#include "device/Horloge.h"
#include "device/PortSysteme.h"
#include "device/SourcePorts.h"
#include "files/Configuration.h"
#include "files/FichierRecuperation.h"
#include "ui/core/principal/RacineApplication.h"
#include "ui/qt/document/DialoguesFichier.h"
#include "ui/qt/principal/FenetrePrincipale.h"
#include "ui/qt/ligne/SortieAudioQt.h"
#include "ui/qt/principal/SondeVie.h"
#include "ui/qt/QtDialogue.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* TexteAide =
    "usage: zentora-suite [--no-audio] [SHOW.tir]...\n"
    "       zentora-suite --help | --version\n"
    "\n"
    "The Zentora Suite editor: it edits fireworks firing programs (.tir files), checks them,\n"
    "prints their cue sheets and loads them into Zentora consoles and Halvex satellites over\n"
    "a USB serial link. The shows named on the command line are opened at start. Help >\n"
    "User guide (F1) explains the windows; zentora-cli does the same work without a window.\n"
    "\n"
    "options:\n"
    "  --no-audio  play shows without sound: the playhead runs on a silent clock\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n"
    "  Qt's own options (-platform NAME, -style NAME, ...) are accepted too.\n"
    "\n"
    "files:\n"
    "  ~/.config/ZentoraV1.CFG   the language and the settings ($ZENTORA_CONFIG_DIR or\n"
    "                            $XDG_CONFIG_HOME first)\n"
    "  ~/.local/state/zentora-suite/   recovery copies of the shows changed since their last\n"
    "                            save ($XDG_STATE_HOME first), offered at the next start\n"
    "\n"
    "example:\n"
    "  zentora-suite show.tir\n";

} // namespace

int main(int argc, char** argv)
{
    // Answered before any display is opened, so that they work over ssh
    // and in a package build.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(TexteAide, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("zentora-suite (Zentora Suite) %s\nLicense GPL-3.0-or-later: GNU GPL version 3 or later.\n",
                        Zent::VersionProgramme);
            return 0;
        }
        if (std::strcmp(argv[i], "--no-audio") == 0)
            Zent::CoupeSon();
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentora Suite V3.6"));
    QApplication::setApplicationVersion(QString::fromLatin1(Zent::VersionProgramme));
    // After any modal box the caret goes back where it was, in the same show.
    Zent::SuitLesBoites();
    // Under the soak only: the heartbeat its watchdog reads.
    Zent::SondeVie::DepuisEnvironnement(&application);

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
    // The shows a crash or a power cut left are offered before anything else opens.
    fenetre.DemarreRecuperation(Zent::Fichier::DossierRecuperation());

    // A program file given on the command line is opened at once.
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-')))
            fenetre.OuvreFichier(arguments[i]);
    return QApplication::exec();
}
