/*
 * Tests ControleSpectacle, which returns one finding per problem with its shot, severity and code,
 * and tests the texts built from those findings. Defauts builds a show with known problems, and
 * Codes reduces the findings to tuples so whole lists compare in order. The tests check three
 * things. The output check is made only when asked and only with satellites. Displayed texts are
 * compared when a source is given. A check leaves the program and its last error as they were,
 * while VerificationProgramme lists the same lines split by severity.
 */
#include "files/ControleFeu.h"
#include "files/EcrivainProgramme.h"
#include "model/Temps.h"
#include "model/texte/Cp1252.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace Zent;
using namespace Zent::Fichier;

namespace {

// Shots 1..6 automatic, 1 s apart: shot 2 on the backup channel of F6,
// shots 4 and 6 on shot 1's channel, shot 5 on channel 100; one satellite
// carrying channels 0 to 59; no name.
Spectacle Defauts()
{
    Spectacle s;
    CQ52& m = s.Programme;
    // The array is indexed by shot number, so entry 0 is unused. Shot 2 is skipped below and keeps
    // the channel it was created with.
    const std::int32_t voies[] = {0, 10, 20, 30, 10, 100, 10};
    for (std::int32_t i = 1; i <= 6; ++i) {
        m.CreerTirComplet(i, i + 40, false, false);
        m.SetRetard(i, 1.0, false);
    }
    for (std::int32_t i = 1; i <= 6; ++i)
        if (i != 2)
            m.SetNumeroVoie(i, voies[i]);
    m.SetVoieSecours(1, 42); // shot 2's channel, as a file can give it
    s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001, 0));
    return s;
}

using Attendu = std::tuple<std::int32_t, Gravite, CodeConstat>;

std::vector<Attendu> Codes(const std::vector<Constat>& constats)
{
    std::vector<Attendu> codes;
    for (const Constat& c : constats)
        codes.emplace_back(c.Tir, c.Niveau, c.Code);
    return codes;
}

} // namespace

TEST(ControleSpectacle, EachProblemIsOneFindingOnItsShotAndTheOutputCheckIsAsked)
{
    Spectacle s = Defauts();
    // Guards the setup: the findings expected below rely on shot 2 sitting on backup channel 1.
    ASSERT_EQ(s.Programme.VoiesDeSecours()[1], s.Programme.Tir(2).Voie);

    // Without the output check, shot 5 on channel 100 raises nothing. The missing name is a
    // show-level finding with Constat::TirSpectacle as its shot, and it comes after the shot
    // findings.
    const std::vector<Attendu> sansSorties = {
        {2, Gravite::Erreur, CodeConstat::VoieDeSecours},
        {4, Gravite::Avertissement, CodeConstat::VoieDejaUtilisee},
        {6, Gravite::Avertissement, CodeConstat::VoieDejaUtilisee},
        {Constat::TirSpectacle, Gravite::Erreur, CodeConstat::SansNom},
    };
    EXPECT_EQ(Codes(ControleSpectacle(s, Francais)), sansSorties);

    const std::vector<Attendu> avecSorties = {
        {2, Gravite::Erreur, CodeConstat::VoieDeSecours},
        {4, Gravite::Avertissement, CodeConstat::VoieDejaUtilisee},
        {5, Gravite::Avertissement, CodeConstat::VoieSansSortie},
        {6, Gravite::Avertissement, CodeConstat::VoieDejaUtilisee},
        {Constat::TirSpectacle, Gravite::Erreur, CodeConstat::SansNom},
    };
    // Passing true asks for the output check, which adds shot 5's VoieSansSortie in shot order.
    const std::vector<Constat> constats = ControleSpectacle(s, Anglais, {{}, true});
    EXPECT_EQ(Codes(constats), avecSorties);
    EXPECT_EQ(Cp1252VersUtf8(constats[0].Texte), "the way N°42 is destined to the pushbutton F6.");
    EXPECT_EQ(Cp1252VersUtf8(constats[2].Texte), "Way n°100 is on no satellite output.");
    EXPECT_EQ(Cp1252VersUtf8(ControleSpectacle(s, Francais, {{}, true})[2].Texte),
              "La voie n°100 n'est sortie par aucun satellite.");
    // The line pads the shot number to three digits, 4 giving "004"; the show-level finding uses
    // the program-name label instead.
    EXPECT_EQ(Cp1252VersUtf8(LigneVerification(constats[1], Anglais)),
              "Shot n°004, WARNING : Way n°10 already used for the shot n°1.");
    EXPECT_EQ(LigneVerification(constats.back(), Anglais),
              "Program Name ERROR : You dont have named the show program, you must give a name.");

    // Without satellites nothing is on a missing output.
    s.Satelites.Supprime(&s.Satelites[0]);
    EXPECT_EQ(Codes(ControleSpectacle(s, Francais, {{}, true})), sansSorties);
}

TEST(ControleSpectacle, DisplayedTextsAreComparedWhenGiven)
{
    Spectacle s = Defauts();
    s.Titre = "Finale";
    // Stands in for what is displayed: shot 3's channel reads 31 instead of 30 and shot 1's delay
    // reads "x". Every other cell matches the program, rounded to a tenth.
    const TexteAffiche affiche = [&](ColonneTemps c, std::int32_t i) -> std::string {
        if (i == 3 && c == ColonneTemps::Voie)
            return "31";
        if (i == 1 && c == ColonneTemps::Retard)
            return "x";
        if (c == ColonneTemps::Voie)
            return std::to_string(s.Programme.Tir(i).Voie);
        return TexteDecimal(ArrondiDixieme(c == ColonneTemps::Retard ? s.Programme.Tir(i).Retard
                                                                      : s.Programme.Tir(i).RetardAbsolu),
                            ',');
    };
    // There is no SansNom because a title is set, and no VoieSansSortie because the output check
    // is off. The bad delay gives TempsPasNombre and the wrong channel gives VoieAffichee.
    const std::vector<Attendu> attendu = {
        {1, Gravite::Erreur, CodeConstat::TempsPasNombre},
        {2, Gravite::Erreur, CodeConstat::VoieDeSecours},
        {3, Gravite::Erreur, CodeConstat::VoieAffichee},
        {4, Gravite::Avertissement, CodeConstat::VoieDejaUtilisee},
        {6, Gravite::Avertissement, CodeConstat::VoieDejaUtilisee},
    };
    const auto constats = ControleSpectacle(s, Francais, {affiche, false});
    EXPECT_EQ(Codes(constats), attendu);
    EXPECT_EQ(Cp1252VersUtf8(constats[2].Texte),
              "La valeur de voie n°31 affichée ne correspond pas à la valeur mémorisée 30.");
}

TEST(ControleSpectacle, ReadsOnlyAndVerificationListsTheSameFindingsWithoutTheOutputs)
{
    Spectacle s = Defauts();
    s.Programme.SetNumeroVoie(1, 700); // refused: the program's last error says so
    const CodeRetour derniere = s.Programme.GetDerniereErreur();
    ASSERT_NE(derniere, Succes);
    // The content and the last error are taken before the check, so both can be compared
    // afterwards.
    const std::string avant = ContenuProgramme(s, ',');
    const auto constats = ControleSpectacle(s, Anglais, {{}, true});
    EXPECT_EQ(ContenuProgramme(s, ','), avant);
    EXPECT_EQ(s.Programme.GetDerniereErreur(), derniere) << "a check changes nothing";

    for (const Langue l : {Francais, Anglais}) {
        std::vector<std::string> erreurs, avertissements, attendusE, attendusA;
        for (const Constat& c : ControleSpectacle(s, l))
            (c.Niveau == Gravite::Erreur ? attendusE : attendusA).push_back(LigneVerification(c, l));
        VerificationProgramme(s, l, erreurs, avertissements);
        EXPECT_EQ(erreurs, attendusE);
        EXPECT_EQ(avertissements, attendusA);
        EXPECT_EQ(avertissements.size(), 2u) << "the missing output stays out of verification";
    }
    // Verification still leaves the last shot's check as the last error.
    EXPECT_EQ(s.Programme.GetDerniereErreur(), ErrVoieDejaUtilisee);
}
