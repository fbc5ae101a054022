// A slot read back into a new show: the round trip of what this editor
// uploads, and every entry no upload of it could have written reported.
#include "support/FeuxComplets.h"
#include "support/FeuExemple.h"

#include "model/texte/Cp1252.h"
#include "ui/core/appareils/RelectureProgramme.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Zent;

namespace {

// Builds the slot bytes an upload of this show would leave, from its program and title.
ContenuEmplacement Image(const Spectacle& s) { return ImageDuProgramme(s.Programme, s.Titre); }

// Joins the English texts of all anomalies, one per line, for failure messages.
std::string Textes(const ProgrammeRelu& r)
{
    std::string t;
    for (const Anomalie& a : r.Anomalies)
        t += a.Texte(Anglais) + "\n";
    return t;
}

// Writes a channel into entry i. The low 8 bits go into byte 2 and the higher bits into byte 3
// under BitsHautsVoie, keeping byte 3's other bits. For 700: byte 2 gets 0xBC, and byte 3's
// channel bits get 700 >> 8 = 2.
void PoseVoie(ContenuEmplacement& c, std::size_t i, std::int32_t voie)
{
    c.Entrees[i][2] = static_cast<std::uint8_t>(voie & 0xFF);
    c.Entrees[i][3] = static_cast<std::uint8_t>((c.Entrees[i][3] & ~BitsHautsVoie) | ((voie >> 8) & BitsHautsVoie));
}

// Shows this editor can make, each read back from the slot its upload leaves.
std::vector<Spectacle> Spectacles()
{
    std::vector<Spectacle> v;
    v.push_back(ZentTest::SpectacleExemple());
    Spectacle complet;
    ZentBench::SpectacleComplet(complet);
    v.push_back(complet);
    // A shot on a channel that later became a backup channel, and shots on
    // the channels a new show keeps for its backup keys.
    Spectacle secours;
    secours.Titre = "Secours";
    for (std::int32_t i = 1; i <= 6; ++i)
        secours.Programme.CreerTirComplet(i, 10 * i, i % 2 == 0, false);
    // Backup keys are first put on 100 to 103. Shots 2 and 3 then take 596 and 599, and key 1
    // moves to 40.
    for (std::int32_t k = 0; k < NbVoieSecours; ++k)
        secours.Programme.SetVoieSecours(k, 100 + k);
    secours.Programme.SetNumeroVoie(2, 596);
    secours.Programme.SetNumeroVoie(3, 599);
    secours.Programme.SetVoieSecours(1, 40);
    v.push_back(secours);
    // Every channel taken by a shot, the backup keys among them: no channel
    // is free to hold the keys while the shots are rebuilt.
    Spectacle plein;
    plein.Titre = "Plein";
    // Shots 1 to 595 are created first, the backup keys moved to 300 to 303, and then the
    // remaining shots up to NbTirMax are added.
    for (std::int32_t i = 1; i < 596; ++i)
        plein.Programme.CreerTirComplet(i, i, false, false);
    for (std::int32_t k = 0; k < NbVoieSecours; ++k)
        plein.Programme.SetVoieSecours(k, 300 + k);
    for (std::int32_t i = 596; i < NbTirMax; ++i)
        plein.Programme.CreerTirComplet(i, i, false, false);
    v.push_back(plein);
    // Back to its start shot after a deletion: shot 0 carries the last-shot flag.
    Spectacle depart;
    depart.Titre = "Depart";
    // Creating shot 1 and deleting it leaves only shot 0.
    depart.Programme.CreerTir(1);
    depart.Programme.SupprTir(1);
    v.push_back(depart);
    return v;
}

TEST(RelitProgramme, WhatAnUploadLeavesReadsBackToAShowThatUploadsTheSameBytes)
{
    for (const Spectacle& s : Spectacles()) {
        const ContenuEmplacement image = Image(s);
        // The serial number passed in becomes the show's NumeroSerie as a decimal string.
        const ProgrammeRelu r = RelitProgramme(image, 412345678);
        EXPECT_TRUE(r.Anomalies.empty()) << s.Titre << "\n" << Textes(r);
        EXPECT_FALSE(r.MarqueVide());
        EXPECT_EQ(r.Show.Titre, s.Titre);
        EXPECT_EQ(r.Show.NumeroSerie, "412345678");
        EXPECT_EQ(r.Show.Programme.GetNbTirs(), s.Programme.GetNbTirs()) << s.Titre;
        // Uploading the read show again must give the same bytes, so nothing the editor writes is
        // lost or altered.
        EXPECT_TRUE(Image(r.Show) == image) << s.Titre;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(s.Programme.GetNbTirs()); ++i)
            EXPECT_EQ(r.Show.Programme.Tir(i).Voie, s.Programme.Tir(i).Voie) << s.Titre << " " << i;
        // Descriptions and satellites are not in a console.
        EXPECT_EQ(r.Show.Satelites.Nombre(), 0U);
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(r.Show.Programme.GetNbTirs()); ++i)
            EXPECT_TRUE(r.Show.Programme.SansDescription(i)) << i;
    }
}

TEST(RelitProgramme, KeepsRelativeDelaysAndTypes)
{
    // The example show has three shots.
    const ProgrammeRelu r = RelitProgramme(Image(ZentTest::SpectacleExemple()), 1);
    CQ52& p = const_cast<CQ52&>(r.Show.Programme);
    ASSERT_EQ(p.GetNbTirs(), 3U);
    EXPECT_DOUBLE_EQ(p.GetRetard(1), 1.5);
    EXPECT_DOUBLE_EQ(p.GetRetard(2), 1.5);
    // The absolute time adds the relative delays from shot 0: 1.5 + 1.5 = 3.0.
    EXPECT_DOUBLE_EQ(p.GetRetardAbsolu(2), 3.0);
    EXPECT_FALSE(p.GetTypeTir(2));
    EXPECT_EQ(p.GetNumeroVoie(2), 2);
    // The example never moves its backup keys, so the read show has 596 to 599.
    EXPECT_EQ(p.VoiesDeSecours(), (std::array<std::int32_t, 4>{596, 597, 598, 599}));
}

// One mutation of a clean image and the anomalies it must raise.
struct CasAnomalie {
    const char* nom;
    std::function<void(ContenuEmplacement&)> modif;
    // Every anomaly expected, in order, with its shot or record.
    std::vector<std::pair<GenreAnomalie, std::int32_t>> attendues;
};

// -1 marks anomalies about the slot rather than a shot. A second last-shot flag on entry 5 also
// makes entry 5 an entry after the end, and removing the only flag leaves just shot 0 read, so
// entry 1 counts as after the end.
const CasAnomalie CasAnomalies[] = {
    {"départ automatique", [](auto& c) { c.Entrees[0][3] &= ~BitManuel; }, {{GenreAnomalie::Depart, 0}}},
    {"départ sur une voie", [](auto& c) { PoseVoie(c, 0, 3); }, {{GenreAnomalie::Depart, 0}}},
    {"voie 700", [](auto& c) { PoseVoie(c, 1, 700); }, {{GenreAnomalie::VoieInvalide, 1}}},
    {"bit 5", [](auto& c) { c.Entrees[1][3] |= 0x20; }, {{GenreAnomalie::BitsInconnus, 1}}},
    {"retard nul", [](auto& c) { c.Entrees[1][0] = 0; }, {{GenreAnomalie::RetardTropCourt, 1}}},
    {"drapeau en trop", [](auto& c) { c.Entrees[1][3] |= BitSecours; }, {{GenreAnomalie::DrapeauSecours, 1}}},
    {"drapeau manquant", [](auto& c) { PoseVoie(c, 2, 597); }, {{GenreAnomalie::DrapeauSecours, 2}}},
    {"deux derniers tirs", [](auto& c) { c.Entrees[5][3] |= BitDernierTir; },
     {{GenreAnomalie::PlusieursDerniers, 5}, {GenreAnomalie::EntreeApresFin, 5}}},
    {"entrée après la fin", [](auto& c) { c.Entrees[10][0] = 7; }, {{GenreAnomalie::EntreeApresFin, 10}}},
    {"aucun dernier tir", [](auto& c) { c.Entrees[2][3] &= ~BitDernierTir; },
     {{GenreAnomalie::PasDeDernierTir, -1}, {GenreAnomalie::EntreeApresFin, 1}}},
    {"voie de secours 0", [](auto& c) { c.VoiesSecours[0] = 0; c.VoiesSecours[1] = 0; },
     {{GenreAnomalie::VoieSecoursInvalide, -1}}},
    {"voie de secours 600", [](auto& c) { c.VoiesSecours[6] = 0x58; },
     {{GenreAnomalie::VoieSecoursInvalide, -1}}},
    {"marque 2", [](auto& c) { c.Marque = {2, 2, 2}; }, {{GenreAnomalie::MarqueInconnue, -1}}},
    {"marque dépareillée", [](auto& c) { c.Marque[1] = 0; }, {{GenreAnomalie::MarqueInconnue, -1}}},
    {"marque 0", [](auto& c) { c.Marque = {0, 0, 0}; }, {{GenreAnomalie::MarqueVide, -1}}},
    {"marque effacée", [](auto& c) { c.Marque = {0xFF, 0xFF, 0xFF}; },
     {{GenreAnomalie::MarqueVide, -1}, {GenreAnomalie::MarqueInconnue, -1}}},
    {"octets après le nom", [](auto& c) { c.Nom[11] = '\0'; }, {{GenreAnomalie::OctetsApresNom, -1}}},
    {"nom sans zéro", [](auto& c) { c.Nom[24] = 'x'; }, {{GenreAnomalie::OctetsApresNom, -1}}},
};

TEST(RelitProgramme, ReportsWhatNoUploadOfThisEditorWrites)
{
    const ContenuEmplacement image = Image(ZentTest::SpectacleExemple());
    for (const auto& k : CasAnomalies) {
        // Each case mutates its own copy, so it is tested against the otherwise clean image.
        ContenuEmplacement c = image;
        k.modif(c);
        const ProgrammeRelu r = RelitProgramme(c, 1);
        std::vector<std::pair<GenreAnomalie, std::int32_t>> trouvees;
        for (const Anomalie& a : r.Anomalies) {
            trouvees.emplace_back(a.Genre, a.Tir);
            // Every anomaly must have a text in both languages.
            EXPECT_FALSE(a.Texte(Anglais).empty()) << k.nom;
            EXPECT_FALSE(a.Texte(Francais).empty()) << k.nom;
        }
        // The vectors are compared whole, so both the order and the shot of each anomaly count.
        EXPECT_EQ(trouvees, k.attendues) << k.nom << "\n" << Textes(r);
    }
}

TEST(RelitProgramme, WhatTheShowKeepsInsteadIsTold)
{
    const ContenuEmplacement image = Image(ZentTest::SpectacleExemple());
    const auto relit = [&image](const std::function<void(ContenuEmplacement&)>& modif) {
        ContenuEmplacement c = image;
        modif(c);
        return RelitProgramme(c, 1);
    };

    // Channel 700 lies outside 0 to 599. Garde holds what the show keeps instead, here channel 1.
    ProgrammeRelu r = relit([](auto& c) { PoseVoie(c, 1, 700); });
    ASSERT_EQ(r.Anomalies.size(), 1U);
    EXPECT_EQ(r.Anomalies[0].Garde, r.Show.Programme.Tir(1).Voie);
    EXPECT_EQ(r.Anomalies[0].Texte(Anglais),
              "shot 1: channel 700 in the console does not exist (0 to 599); the show puts it on channel 1");
    // The shot keeps its type, the shots after it their place.
    EXPECT_FALSE(r.Show.Programme.Tir(1).Manuel);
    EXPECT_EQ(r.Show.Programme.GetNbTirs(), 3U);

    // A zero delay is raised to the 0.1 s minimum instead of being dropped.
    r = relit([](auto& c) { c.Entrees[1][0] = 0; });
    EXPECT_EQ(r.Anomalies.at(0).Texte(Anglais),
              "shot 1: automatic delay of 0 s in the console, below 0.1 s; the show keeps 0.1 s");
    EXPECT_EQ(r.Show.Programme.Tir(1).Retard, 0.1);

    // Zeroing bytes 2 and 3 of VoiesSecours spoils the second backup key, named F6. The show keeps
    // that key's value from the default set.
    r = relit([](auto& c) { c.VoiesSecours[2] = 0; c.VoiesSecours[3] = 0; });
    EXPECT_EQ(r.Anomalies.at(0).Texte(Anglais),
              "backup channel F6: 0 in the console is not a possible backup channel (1 to 599); the show keeps 597");
    EXPECT_EQ(r.Show.Programme.VoiesDeSecours(), (std::array<std::int32_t, 4>{596, 597, 598, 599}));

    // With no last-shot flag only shot 0 is read, so the program has a single shot.
    r = relit([](auto& c) { c.Entrees[2][3] &= ~BitDernierTir; });
    EXPECT_EQ(r.Show.Programme.GetNbTirs(), 1U);
    // French texts are Windows-1252 and are converted to compare with the UTF-8 literal.
    EXPECT_EQ(Cp1252VersUtf8(r.Anomalies.at(0).Texte(Francais)),
              "aucune entrée ne porte la marque de dernier tir : seul le tir 0 est relu");
}

TEST(RelitProgramme, AnEmptyMarkerIsAskedAboutAndWarnedFirst)
{
    ContenuEmplacement c = Image(ZentTest::SpectacleExemple());
    // An empty marker and an unknown bit on shot 1 at once, to check which remark comes first.
    c.Marque = {0, 0, 0};
    c.Entrees[1][3] |= 0x20;
    const ProgrammeRelu r = RelitProgramme(c, 1);
    EXPECT_TRUE(r.MarqueVide());
    // Remarques gives the marker warning first, then each anomaly's text.
    const std::vector<Remarque> remarques = r.Remarques(Anglais);
    ASSERT_EQ(remarques.size(), 2U);
    EXPECT_EQ(remarques[0].Genre, GenreMessage::Avertissement);
    EXPECT_EQ(remarques[0].Texte, "Slot marker 0 0 0: the slot reads as empty, perhaps left so by a cut upload; this "
                                  "program may be incomplete.");
    EXPECT_EQ(remarques[1].Texte, "shot 1: bits 0x20 of the entry's last byte are set; no upload writes them");
    // The program is read all the same.
    EXPECT_EQ(r.Show.Programme.GetNbTirs(), 3U);
}

} // namespace
