// A dialog's own control names, and the machine's two-phase start: what it
// shows before the front end is ready is kept, then passed on in order.
#include "support/ConsoleFactice.h"
#include "support/VueEnregistree.h"

#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"
#include "ui/core/appareils/VueDifferee.h"

#include <gtest/gtest.h>

namespace {

using namespace Zent;
using namespace ZentTest;

// Essai has three values before its trailing Nombre, and Table holds exactly three entries, so a
// valid table gives each of A, B and C one name.
enum class Essai { A, B, C, Nombre };
using Table = std::array<NomDeControle<Essai>, 3>;

// Each refused case changes one thing in the sound table: the order of values, a value named
// twice, a name used twice, or an empty name. TableControlesValide must refuse every one of them.
TEST(ControlesAppareil, ATableMustNameEveryValueInOrderEachByANameOfItsOwn)
{
    struct Cas {
        const char* nom;
        Table table;
        bool valide;
    };
    const Cas cas[] = {
        {"sound", {{{Essai::A, "a"}, {Essai::B, "b"}, {Essai::C, "c"}}}, true},
        {"out of order", {{{Essai::A, "a"}, {Essai::C, "c"}, {Essai::B, "b"}}}, false},
        {"one value twice", {{{Essai::A, "a"}, {Essai::B, "b"}, {Essai::B, "c"}}}, false},
        {"one name twice", {{{Essai::A, "a"}, {Essai::B, "b"}, {Essai::C, "a"}}}, false},
        {"an empty name", {{{Essai::A, "a"}, {Essai::B, ""}, {Essai::C, "c"}}}, false},
    };
    // The case name is streamed into each failure, so a failing row says which rule it breaks.
    for (const Cas& c : cas)
        EXPECT_EQ(TableControlesValide(c.table), c.valide) << c.nom;
    // Two entries for three values: each entry is sound, yet the table is refused because C is
    // never named.
    const std::array<NomDeControle<Essai>, 2> courte{{{Essai::A, "a"}, {Essai::B, "b"}}};
    EXPECT_FALSE(TableControlesValide(courte)) << "a value left out";
    // TableControlesValide can run at compile time, so a mistake in the dialog's own name table
    // stops the build instead of failing a test.
    static_assert(TableControlesValide(TDlgProgrammeVoieSatelite::NomsDesControles));
}

// What a view is told, in order.
class VueTracee : public VueAppareil {
public:
    // Each call becomes one string, so the whole order of calls can be checked with a single
    // vector comparison.
    std::vector<std::string> appels;
    void AjouteLigne(const std::string& l) override { appels.push_back("ligne " + l); }
    void AjouteConsigne(const std::string& l) override { appels.push_back("consigne " + l); }
    void RemplaceDerniereLigne(const std::string& l) override { appels.push_back("remplace " + l); }
    void VideJournal() override { appels.push_back("vide"); }
    void Controle(std::string_view nom, const EtatControle& e) override
    {
        // A disabled control gets " inactif" appended. The call made on Bouton below therefore
        // traces as "controle Bouton OK inactif".
        appels.push_back("controle " + std::string(nom) + " " + e.Texte + (e.Actif ? "" : " inactif"));
    }
    void Elements(std::string_view nom, const std::vector<std::string>& e) override
    {
        // Only the item count is kept, so the two-item list traces as "elements Liste 2".
        appels.push_back("elements " + std::string(nom) + " " + std::to_string(e.size()));
    }
    void Progression(int, int, int position) override { appels.push_back("progression " + std::to_string(position)); }
    // std::to_string on a bool gives the integer form, so Minuterie(true, 200) traces as
    // "minuterie 1 200".
    void Minuterie(bool a, int ms) override { appels.push_back("minuterie " + std::to_string(a) + " " + std::to_string(ms)); }
    Reponse Message(GenreMessage, const std::string& t, Boutons) override
    {
        appels.push_back("message " + t);
        // Returns Non, and the test expects VueDifferee to hand this answer back unchanged.
        return Reponse::Non;
    }
    void Joue(Son) override { appels.push_back("son"); }
    void Ferme() override { appels.push_back("ferme"); }
    void ConfigurePort(TConfPort&) override { appels.push_back("port"); }
};

// VueDifferee holds every call made while it is closed and sends only Message through at once.
// Opening it replays the held calls in the order they were made.
TEST(ControlesAppareil, TheViewGetsWhatWasShownBeforeItOpensInOrderAndTheRestAtOnce)
{
    VueTracee cible;
    VueDifferee porte(cible);
    porte.Controle("Bouton", {"OK", "", "", true, false});
    porte.AjouteLigne("un");
    porte.Minuterie(true, 200);
    porte.Elements("Liste", {"a", "b"});
    porte.RemplaceDerniereLigne("deux");
    porte.Progression(0, 10, 3);
    porte.VideJournal();
    porte.AjouteConsigne("trois");
    porte.Joue(Son::Erreur);
    // A box answers: it is never kept.
    EXPECT_EQ(porte.Message(GenreMessage::Erreur, "boite", Boutons::OuiNon), Reponse::Non);
    // Of the ten calls, only the message has reached the target so far.
    EXPECT_EQ(cible.appels, std::vector<std::string>{"message boite"});
    EXPECT_FALSE(porte.Ouverte());

    // Opening replays the nine held calls after the message that already went through.
    porte.Ouvre();
    const std::vector<std::string> gardes = {"message boite",    "controle Bouton OK inactif", "ligne un",
                                             "minuterie 1 200",  "elements Liste 2",           "remplace deux",
                                             "progression 3",    "vide",                       "consigne trois",
                                             "son"};
    EXPECT_EQ(cible.appels, gardes);
    // A second Ouvre replays nothing, so the held calls are sent only once.
    porte.Ouvre();
    EXPECT_EQ(cible.appels, gardes) << "opened once";
    // Once open, the gate passes calls straight on: Ferme reaches the target at once.
    porte.Ferme();
    EXPECT_EQ(cible.appels.back(), "ferme");
}

// A machine built tells its view nothing; started, the view has what the
// machine set up while it was built, as it would have seen it.
TEST(ControlesAppareil, AMachineShowsNothingBeforeItsStartAndEverythingAtIt)
{
    VueEnregistree vue;
    HorlogeFactice horloge;
    SourcePontFictive source;
    // The port factory returns an empty pointer, so building the dialog gets no serial port.
    TDlgProgrammeVoieSatelite d(vue, AccesPorts{source, horloge, [] { return std::unique_ptr<PortSerie>(); }});
    using Id = TDlgProgrammeVoieSatelite::IdControle;
    EXPECT_TRUE(vue.lignes.empty());
    EXPECT_TRUE(vue.controles.ParNom.empty());
    EXPECT_FALSE(vue.active);
    // The dialog's own state is already set up at construction (timer active, program button
    // disabled), while the view has still recorded nothing.
    EXPECT_TRUE(d.MinuterieActive()) << "the machine itself is set up";
    EXPECT_FALSE(d.Etat(Id::ButtonProgrammerSatelite).Actif);

    // MiseEnRoute is the point where the states set up during construction reach the view.
    d.MiseEnRoute();
    EXPECT_EQ(vue.controles[Id::Fenetre].Texte, "Programmation de la table des voies du satellite");
    EXPECT_FALSE(vue.controles[Id::ButtonProgrammerSatelite].Actif);
    EXPECT_FALSE(vue.controles[Id::ButtonQuitter].Texte.empty());
    EXPECT_FALSE(vue.lignes.empty());
    EXPECT_TRUE(vue.active);
    // 2000 is the interval the timer was given during construction, now seen by the view.
    EXPECT_EQ(vue.intervalle, 2000);
    // Every name the dialog lists must have been sent to the view at least once at start-up.
    for (const std::string_view nom : d.NomsControles())
        EXPECT_TRUE(vue.controles.ParNom.count(nom)) << nom << " was never shown";
}

} // namespace
