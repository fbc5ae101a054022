// A port the system refuses to this user, or that another program holds:
// what the user is told, by the words and by the dialogs.
#include "support/ConsoleFactice.h"
#include "support/PortScripte.h"
#include "support/SateliteFactice.h"
#include "support/VueEnregistree.h"

#include "ui/core/appareils/TConfPort.h"
#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"
#include "ui/core/appareils/TGestionMotPasseTir.h"
#include "ui/core/appareils/TexteRefusPort.h"
#include "model/texte/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <set>

namespace {

using namespace Zent;
using namespace ZentTest;

// A user "pierre" and a port of group 20, "dialout".
struct SystemeFactice : SystemeDroits {
    // File group reported for every path; the cases set 0 to model a port owned by root's group,
    // which the explanation must not offer as a group to join.
    std::optional<unsigned> groupe = 20;
    // These flags pick the explanation. inscrit without duProcessus means the account was added
    // but this session predates it; both true means the group is not the obstacle. sudo decides
    // which command the advice gives.
    bool duProcessus = false, inscrit = false, sudo = true;
    std::vector<Detenteur> detenteurs;
    std::set<std::string> refuses; // the ports whose permissions refuse this user
    // Only paths listed in refuses answer EACCES, so the port selector test can refuse one port
    // and leave the other openable.
    int Permission(const std::string& chemin) const override { return refuses.count(chemin) ? EACCES : 0; }
    std::optional<unsigned> GroupeFichier(const std::string&) const override { return groupe; }
    std::string NomGroupe(unsigned g) const override { return g == 20 ? "dialout" : "g" + std::to_string(g); }
    std::string Utilisateur() const override { return "pierre"; }
    // Both group checks answer true only for the port's own group, so a query about any other
    // group number is false whatever the flags say.
    bool GroupeDuProcessus(unsigned g) const override { return duProcessus && groupe == g; }
    bool InscritAuGroupe(unsigned g) const override { return inscrit && groupe == g; }
    bool SudoInstalle() const override { return sudo; }
    // The same holder list comes back for every path; an empty list stands for a system that does
    // not show who holds the port.
    std::vector<Detenteur> Detenteurs(const std::string&) const override { return detenteurs; }
};

// Source whose rights come from a SystemeFactice it owns, so a test can change the flags or
// holders between ticks and the next attempt sees the change.
struct SourceRefusee : SourcePontFictive {
    SystemeFactice systeme;
    const SystemeDroits& Droits() const override { return systeme; }
};

TEST(RefusPort, EachCauseSaysWhatToDoInBothLanguages)
{
    struct Cas {
        const char* nom;
        int erreur;
        std::function<void(SystemeFactice&)> prepare;
        Langue langue;
        const char* attendu; // empty: no explanation
    };
    // Each case pairs an errno with a system state. Only EACCES and EBUSY get an explanation; the
    // empty expected text checks that ExpliqueRefus gives nothing for the others.
    const Cas cas[] = {
        {"not in the group, with sudo", EACCES, [](SystemeFactice&) {}, Francais,
         "Accès refusé au port /dev/ttyUSB0 : votre compte (pierre) n'est pas dans le groupe « dialout » qui peut "
         "l'ouvrir. Tapez dans un terminal : sudo adduser $USER dialout puis fermez la session et reconnectez-vous."},
        {"not in the group, without sudo", EACCES, [](SystemeFactice& s) { s.sudo = false; }, Anglais,
         "Permission denied on port /dev/ttyUSB0: your account (pierre) is not in the group \"dialout\" that may open "
         "it. Type in a terminal: su -c 'adduser pierre dialout' (root's password) then log out and log in again."},
        {"added but not logged in again", EACCES, [](SystemeFactice& s) { s.inscrit = true; }, Francais,
         "Accès refusé au port /dev/ttyUSB0 : votre compte est bien dans le groupe « dialout », mais depuis cette "
         "session seulement : fermez la session et reconnectez-vous."},
        {"in the group already: something else refuses", EACCES,
         [](SystemeFactice& s) { s.duProcessus = s.inscrit = true; }, Anglais,
         "Permission denied on port /dev/ttyUSB0: the system does not let your account (pierre) open it."},
        {"a port of root's group is no group to join", EACCES, [](SystemeFactice& s) { s.groupe = 0; }, Anglais,
         "Permission denied on port /dev/ttyUSB0: the system does not let your account (pierre) open it."},
        {"held by a program the system shows", EBUSY,
         [](SystemeFactice& s) { s.detenteurs = {{4242, "minicom"}}; }, Francais,
         "Le port /dev/ttyUSB0 est déjà utilisé par un autre programme : minicom (processus 4242). Fermez ce "
         "programme, puis réessayez."},
        {"held by a program the system hides", EBUSY, [](SystemeFactice&) {}, Anglais,
         "Port /dev/ttyUSB0 is already in use by another program. Close it, then try again."},
        {"another error is not explained", ENOENT, [](SystemeFactice&) {}, Anglais, ""},
        {"nor is a link code", ErrSilence, [](SystemeFactice&) {}, Anglais, ""},
    };
    // Each case starts from a fresh default system (group 20, sudo present, nothing held) that its
    // prepare lambda then alters.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SystemeFactice systeme;
        c.prepare(systeme);
        // ExpliqueRefus returns an optional; an empty one is compared as an empty string so cases
        // that expect no explanation can use "".
        const auto refus = ExpliqueRefus(c.erreur, "/dev/ttyUSB0", systeme);
        // TexteRefus yields Windows-1252 text; it is converted to UTF-8 so it compares with the
        // literals, which hold accented letters and « ».
        EXPECT_EQ(refus ? Cp1252VersUtf8(TexteRefus(*refus, c.langue)) : std::string(), c.attendu);
    }
}

// The satellite dialog on a port the system refuses: the explanation once,
// above the count of attempts that goes on, and no cable hint.
TEST(RefusPort, TheDialogsLogTheRefusalOnceAboveTheAttempts)
{
    HorlogeFactice horloge;
    SourceRefusee source;
    VueEnregistree vue;
    PortScripte port(horloge);
    // Every open of this scripted port fails with EACCES, so each attempt the dialog makes hits
    // the same refusal.
    port.erreurOuverture = EACCES;
    // The factory below builds a PortAtelier over this map, so opening /dev/ttyFICTIF0 reaches the
    // scripted port.
    std::map<std::string, PortSerie*> atelier{{"/dev/ttyFICTIF0", &port}};
    Sate::TypeListeSatelites liste;
    // One satellite in the list lets the combo selection at index 0 and the program button start
    // the connection attempts.
    liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000123u, 1));
    TDlgProgrammeVoieSatelite dialogue{vue, AccesPorts{source, horloge, [&] { return std::make_unique<PortAtelier>(atelier); }}};
    // Start-up comes before the list is set and an entry is chosen; the click then begins the
    // attempts that Tick repeats.
    dialogue.MiseEnRoute();
    dialogue.SetListeSatelites(&liste);
    dialogue.ComboBoxListeSateliteChange(0);
    dialogue.ButtonProgrammerSateliteClick();
    // Five ticks, each 5000 units apart, give five attempts, which the last line reports as
    // "Tentatives de connexion : 5".
    for (int n = 0; n < 5; ++n) {
        horloge.maintenant += 5000; // well past the silent device's hint
        dialogue.Tick();
    }
    const std::string attendu =
        "Accès refusé au port /dev/ttyFICTIF0 : votre compte (pierre) n'est pas dans le groupe « dialout » qui peut "
        "l'ouvrir. Tapez dans un terminal : sudo adduser $USER dialout puis fermez la session et reconnectez-vous.";
    // Five identical refusals must produce the explanation exactly once, not once per attempt.
    EXPECT_EQ(std::count(vue.lignes.begin(), vue.lignes.end(), attendu), 1);
    ASSERT_FALSE(vue.lignes.empty());
    // The attempt counter is the last line, so it is written below the explanation it follows.
    EXPECT_EQ(vue.lignes.back(), "Tentatives de connexion : 5");
    EXPECT_TRUE(vue.ContientDansLOrdre({attendu, "Tentatives de connexion : 5"}));
    // A silent device would normally get a cable hint, but a refused port must not get one even
    // after that much time.
    EXPECT_EQ(std::count_if(vue.lignes.begin(), vue.lignes.end(),
                            [](const std::string& l) { return l.find("vérifiez le câble") != std::string::npos; }),
              0);

    // Logged in again, the port now held by another program: told once too.
    source.systeme.detenteurs = {{77, "minicom"}};
    // The cause changes to EBUSY with a visible holder. Two more ticks bring the count to 7, and
    // the new explanation is logged once, between the first one and the counter.
    port.erreurOuverture = EBUSY;
    dialogue.Tick();
    dialogue.Tick();
    EXPECT_TRUE(vue.ContientDansLOrdre({attendu, "Le port /dev/ttyFICTIF0 est déjà utilisé par un autre programme : "
                                                 "minicom (processus 77). Fermez ce programme, puis réessayez.",
                                        "Tentatives de connexion : 7"}));
    EXPECT_EQ(vue.lignes.back(), "Tentatives de connexion : 7");
}

// The password dialog shows its attempts in its status line: the refusal
// stays there while the attempts go on.
TEST(RefusPort, ThePasswordDialogKeepsTheRefusalInItsStatus)
{
    using IdControle = TGestionMotPasseTir::IdControle;
    HorlogeFactice horloge;
    SourceRefusee source;
    // In the group's records but not in this session: this selects the "log out and log in again"
    // text.
    source.systeme.inscrit = true;
    VueEnregistree vue;
    // Each open asks the factory for a new scripted port, and every one of them refuses with
    // EACCES.
    TGestionMotPasseTir dialogue{vue, AccesPorts{source, horloge, [&] {
                                                     auto port = std::make_unique<PortScripte>(horloge);
                                                     port->erreurOuverture = EACCES;
                                                     return port;
                                                 }}};
    dialogue.MiseEnRoute();
    // The language is set before programming starts, so the status is written in English.
    dialogue.SetLangue(Anglais);
    // The dialog takes a port number, which the source's registry gives for the path.
    dialogue.SetNumeroPort(source.Registre().NumeroDe("/dev/ttyFICTIF0"));
    // The same value goes in both fields.
    dialogue.ButtonProgrammerClick("1234", "1234");
    for (int n = 0; n < 3; ++n)
        dialogue.Tick();
    // The status holds the attempt count, then a newline, then the refusal; the refusal must still
    // be there after three attempts.
    const std::string statut = vue.controles[IdControle::StaticTextStatus].Texte;
    EXPECT_NE(statut.find("Connection attempts: 3\nPermission denied on port /dev/ttyFICTIF0: your account is in the "
                          "group \"dialout\", but only since this session began: log out and log in again."),
              std::string::npos)
        << statut;
}

// The port selector tells which listed port this user may not open, before
// any dialog tries it.
TEST(RefusPort, ThePortSelectorTellsWhichPortIsRefused)
{
    SourceRefusee source;
    source.ports = {{"/dev/ttyS0", false}, {"/dev/ttyUSB0", true}};
    // Only the USB port is refused, so exactly one entry of the list should carry an explanation.
    source.systeme.refuses = {"/dev/ttyUSB0"};
    TConfPort selecteur(source);
    selecteur.SetLangue(Anglais);
    ASSERT_TRUE(selecteur.RecherchePorts());
    ASSERT_EQ(selecteur.ListePorts().size(), 2u);
    // The list order is not assumed, so the USB entry's index is looked up.
    int usb = -1;
    for (int i = 0; i < 2; ++i)
        if (selecteur.ListePorts()[static_cast<std::size_t>(i)].find("ttyUSB0") != std::string::npos)
            usb = i;
    ASSERT_GE(usb, 0);
    EXPECT_EQ(selecteur.Refus(usb),
              "Permission denied on port /dev/ttyUSB0: your account (pierre) is not in the group \"dialout\" that may "
              "open it. Type in a terminal: sudo adduser $USER dialout then log out and log in again.");
    // The other listed port gets an empty text.
    EXPECT_EQ(selecteur.Refus(1 - usb), "");
    // Index 2 is past the two entries and also gives an empty text.
    EXPECT_EQ(selecteur.Refus(2), "");
}

} // namespace
