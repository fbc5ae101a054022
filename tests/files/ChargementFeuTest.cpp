/*
 * Tests loading a show file from a stream into a Spectacle. The worked example must load without a
 * message and write back byte for byte. Satellite names are accepted or refused alike in both
 * languages. A shot on a backup channel is reported only when verification is given what was
 * displayed after loading. Time messages do not stop the load, and texts stop at a NUL byte.
 * Charge runs one load and gathers every message as UTF-8, so each test can count and search them.
 */
#include "support/Exemples.h"

#include "files/ChargementFeu.h"
#include "files/EcrivainProgramme.h"
#include "files/Verification.h"
#include "model/texte/Cp1252.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Zent;
using namespace Zent::Fichier;
using namespace ZentTest;

namespace {

// Loads once, in the constructor body, so spectacle and compteRendu are default-built first and
// then filled by ChargeSpectacle.
struct Charge {
    Spectacle spectacle;
    CompteRenduChargement compteRendu;
    // What the load has to show (UTF-8), remarks then refusal.
    std::vector<std::string> textes;
    explicit Charge(const std::string& contenu, Langue l = Francais)
    {
        std::istringstream flux(contenu);
        // The same ',' is given to ContenuProgramme in these tests, so a write-back can be
        // compared with the text that was read.
        compteRendu = ChargeSpectacle(flux, spectacle, l, ',');
        for (const Remarque& r : compteRendu.Remarques)
            textes.push_back(Cp1252VersUtf8(r.Texte));
        // The refusal is added only when it is non-empty, always after the remarks, so an empty
        // textes means the load showed nothing.
        if (!compteRendu.Refus.empty())
            textes.push_back(Cp1252VersUtf8(compteRendu.Refus));
    }
};

// Version 3 header, then the given shot lines.
std::string Programme(const std::vector<std::string>& tirs)
{
    // NbTir comes from the number of lines given, so the header always matches the shots appended
    // after the column header; backup channels are 596 to 599.
    std::vector<std::string> l = {"VersionFichier ; 3", "TypeAppareil ; Zentora", "TitreListeTir ; Finale",
                                  "NumeroSerie ; 12", "Version ; 1", "NbVoieSecours ; 4",
                                  "NbTir ; " + std::to_string(tirs.size()), "VoieSecour ; 0 ; 596",
                                  "VoieSecour ; 1 ; 597", "VoieSecour ; 2 ; 598", "VoieSecour ; 3 ; 599",
                                  "NumVoie ; TypeVoie ; Retard ; Description"};
    l.insert(l.end(), tirs.begin(), tirs.end());
    return Texte(l);
}

// The worked example with a second satellite of that name.
std::string DeuxSatelites(const std::string& nom)
{
    // Raises the satellite count to 2, then appends a copy of the last 67 lines, which are taken
    // as the example's satellite block.
    std::vector<std::string> l = LignesExemple();
    l[5] = "NbSatelite ; 2";
    const std::vector<std::string> bloc(l.end() - 67, l.end());
    l.insert(l.end(), bloc.begin(), bloc.end());
    // Counting from the new end, l.size() - 67 is the first line of the copy, so -66 and -65 are
    // its second and third lines; they get the name, with no space after ';', and a serial number.
    l[l.size() - 66] = "NomSatelite ;" + nom;
    l[l.size() - 65] = "NumSerieSat ;400000001";
    return Texte(l);
}

} // namespace

TEST(ChargementSpectacle, TheWorkedExampleFillsTheShowAndWritesBackByteForByte)
{
    Charge c(Texte(LignesExemple()));
    ASSERT_TRUE(c.compteRendu.Charge);
    EXPECT_TRUE(c.textes.empty());
    EXPECT_EQ(c.spectacle.Titre, "Feu du port");
    EXPECT_EQ(c.spectacle.Programme.GetNbTirs(), 3u);
    ASSERT_EQ(c.spectacle.Satelites.Nombre(), 1u);
    EXPECT_EQ(c.spectacle.Satelites[0].GetVoieSortie(1), 2);
    // Writing the loaded show back must reproduce the example text exactly, which checks reading
    // and writing together.
    EXPECT_EQ(ContenuProgramme(c.spectacle, ','), Texte(LignesExemple()));
}

TEST(ChargementSpectacle, ASatelliteNameIsCheckedTheSameInBothLanguages)
{
    const struct {
        const char* nom;
        bool accepte;
    } cas[] = {{"Sud", true},     {"nord", false},   {"Sorties", false},
               {"OUTPUT", false}, {"time", false},   {"Temps", false}}; // "Temps " trimmed, as the file would give it back
    for (const auto& c : cas)
        for (Langue l : {Francais, Anglais}) {
            // Each name is loaded under both languages and must give the same answer: a refusal
            // brings exactly one text, and an acceptance brings none.
            Charge charge(DeuxSatelites(c.nom), l);
            EXPECT_EQ(charge.compteRendu.Charge, c.accepte) << c.nom << " in language " << l;
            EXPECT_EQ(charge.textes.size(), c.accepte ? 0u : 1u) << c.nom;
        }
}

TEST(ChargementSpectacle, AShotOnABackupChannelShowsAsTheFileSaidAndVerificationReportsIt)
{
    Charge c(Programme({"0 ; 0 ; 0 ; ", "597 ; 1 ; 1 ; Bombe"}));
    ASSERT_TRUE(c.compteRendu.Charge);
    // VoiesLues keeps 597 as the file wrote it, while the shot in the program holds another
    // channel, so the file's value survives only in the report.
    EXPECT_EQ(c.compteRendu.VoiesLues, (std::vector<std::int32_t>{0, 597}));
    EXPECT_NE(c.spectacle.Programme.Tir(1).Voie, 597);

    std::vector<std::string> erreurs, avertissements;
    VerificationProgramme(c.spectacle, Francais, erreurs, avertissements);
    // The first call gets no displayed-text source and finds no error; the second gets the texts
    // as shown after loading and must report the 597 mismatch as its only error.
    EXPECT_TRUE(erreurs.empty()) << "nothing shows the show: nothing to compare";
    VerificationProgramme(c.spectacle, Francais, erreurs, avertissements,
                          AffichageApresChargement(c.spectacle, c.compteRendu.VoiesLues, ','));
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_NE(Cp1252VersUtf8(erreurs[0]).find("La valeur de voie n°597 affichée ne correspond pas"), std::string::npos);
}

TEST(ChargementSpectacle, TimeMessagesOfTheShotsReadAreShownAndTheLoadGoesOn)
{
    // Shot 2 is automatic at the time of shot 1: its delay would be 0.
    Charge c(Programme({"0 ; 0 ; 0 ; ", "4 ; 1 ; 2 ; ", "5 ; 1 ; 2 ; "}));
    // A single remark about shot 2 is shown, and all three shots are still kept.
    ASSERT_TRUE(c.compteRendu.Charge);
    ASSERT_EQ(c.textes.size(), 1u);
    EXPECT_NE(c.textes[0].find("du tir n°2 que vous avez programmé dépasse les limites"), std::string::npos);
    EXPECT_EQ(c.spectacle.Programme.GetNbTirs(), 3u);
}

TEST(ChargementSpectacle, TextsEndAtANulByteSoThatSavingTwiceGivesTheSameFile)
{
    // The explicit length keeps the bytes after the embedded NUL in the string; the loader must
    // read the description as "Bombe".
    std::string contenu = Programme({"0 ; 0 ; 0 ; ", std::string("4 ; 1 ; 2 ; Bombe ;\0 x", 23)});
    // Replaces the 11 characters of "Version ; 1" with a 15-byte text that ends in two NULs, so
    // the version field also carries bytes past a NUL.
    contenu.replace(contenu.find("Version ; 1"), 11, std::string("Version ; 1 x\0\0", 15));
    Charge c(contenu);
    ASSERT_TRUE(c.compteRendu.Charge);
    EXPECT_EQ(c.spectacle.Version, "1 x");
    EXPECT_EQ(c.spectacle.Programme.Tir(1).Description, "Bombe");
    // Save, load what was saved, and save again: the two saved texts must match byte for byte.
    const std::string une = ContenuProgramme(c.spectacle, ',');
    Charge encore(une);
    EXPECT_EQ(ContenuProgramme(encore.spectacle, ','), une);
}

TEST(ChargementSpectacle, ARefusedFileShowsOneMessage)
{
    // A file for another device type is refused; its only text is the refusal itself.
    Charge c("VersionFichier ; 3\nTypeAppareil ; Autre\n");
    EXPECT_FALSE(c.compteRendu.Charge);
    ASSERT_EQ(c.textes.size(), 1u);
    EXPECT_NE(c.textes[0].find("Vous devez choisir un fichier pour un Zentora"), std::string::npos);
    EXPECT_EQ(Cp1252VersUtf8(c.compteRendu.Refus), c.textes[0]) << "the text is the refusal";
}

