/*
 * Tests VerificationProgramme, which checks a show and the text of its time table cells, and
 * returns error and warning messages. Verif holds the show, and Lance passes a callback that
 * returns each cell's text: a test's override if one is set, or else the text the model itself
 * would display. The messages come back as Cp1252, and Lance converts them to UTF-8 so they can be
 * compared with the literals.
 */
#include "support/Programmes.h"

#include "files/Verification.h"
#include "model/texte/Cp1252.h"

#include <map>

using namespace Zent;
using namespace Zent::Fichier;
using namespace ZentTest;

namespace {

// Cells as the time table shows them, with some overridden.
struct Verif {
    Spectacle spectacle;
    // modele refers into spectacle, so spectacle must stay declared before it to be built first.
    CQ52& modele = spectacle.Programme;
    // The key is (column rank, row), and row is the shot index plus 1. For example, {4, 3} is the
    // absolute time of shot 2.
    std::map<std::pair<int, int>, std::string> cellules;
    std::string titre = "Finale";
    std::vector<std::string> erreurs, avertissements;

    void Lance(Langue l)
    {
        spectacle.Titre = titre;
        // Without an override, column 1 shows the channel as an integer. Column 3 shows the
        // relative delay and any other column the absolute time, each rounded to a tenth with a
        // decimal comma; a Retard of 1.5 shows as "1,5".
        const auto cellule = [this](ColonneTemps colonne, std::int32_t tir) {
            const int col = Rang(colonne);
            const int lig = tir + 1;
            const auto it = cellules.find({col, lig});
            if (it != cellules.end())
                return it->second;
            const UnTir& t = modele.Tir(lig - 1);
            if (col == 1)
                return std::to_string(t.Voie);
            return TexteDecimal(ArrondiDixieme(col == 3 ? t.Retard : t.RetardAbsolu), ',');
        };
        VerificationProgramme(spectacle, l, erreurs, avertissements, cellule);
        // Several tests call Lance twice and expect only the second run's messages, so
        // VerificationProgramme is relied on to replace the lists, not append to them.
        for (auto* liste : {&erreurs, &avertissements})
            for (auto& texte : *liste)
                texte = Cp1252VersUtf8(texte);
    }
};

} // namespace

TEST(Verification, ACorrectNamedProgramGivesNothing)
{
    // The cells come from the model itself, so they always agree with it.
    Verif v;
    Construit(v.modele, {{0, true, 0}, {1, false, 1.5}, {2, true, 3}});
    v.Lance(Francais);
    EXPECT_TRUE(v.erreurs.empty());
    EXPECT_TRUE(v.avertissements.empty());
}

TEST(Verification, MissingNameIsTheOnlyError)
{
    // A title of only spaces counts as missing, the same as an empty one. With only the start
    // shot, that is the only error.
    for (const char* titre : {"", "   "}) {
        Verif v;
        v.titre = titre;
        v.Lance(Francais);
        EXPECT_EQ(v.erreurs, (std::vector<std::string>{
                                 "Nom Programme ERREUR : Vous n'avez pas saisi de nom pour le programme en mémoire, "
                                 "vous devez en saisir un."}));
        v.Lance(Anglais);
        EXPECT_EQ(v.erreurs, (std::vector<std::string>{
                                 "Program Name ERROR : You dont have named the show program, you must give a name."}));
    }
}

// Channel 7 is used at shots 2, 5 and 9. Each later use warns and names shot 2, the first use;
// shot 2 itself gets no warning, and repeats are warnings, not errors.
TEST(Verification, RepeatedChannelsWarnAtEachLaterShot)
{
    Verif v;
    std::vector<TirVoulu> tirs{{0, true, 0}};
    for (int i = 1; i < 10; ++i)
        tirs.push_back({i == 2 || i == 5 || i == 9 ? 7 : 100 + i, true, 1});
    Construit(v.modele, tirs);
    v.Lance(Francais);
    EXPECT_TRUE(v.erreurs.empty());
    EXPECT_EQ(v.avertissements, (std::vector<std::string>{
                                    "Tir n°005, ATTENTION : La voie n°7 est déjà utilisée au tir N°2.",
                                    "Tir n°009, ATTENTION : La voie n°7 est déjà utilisée au tir N°2."}));
    v.Lance(Anglais);
    EXPECT_EQ(v.avertissements[0], "Shot n°005, WARNING : Way n°7 already used for the shot n°2.");
}

// Channel 1 becomes a backup channel, so shot 1 using it is an error. Shot 2's stored absolute
// time no longer fits its delays, and its overridden cell "1,1" also differs from the stored 1.05,
// which gives two errors. Shot 3's cell "5" matches its stored 5.0, so only the mismatch between
// delays and total is reported. Errors come in shot order.
TEST(Verification, BackupChannelAndCorruptedRecords)
{
    Verif v;
    Construit(v.modele, {{0, true, 0}, {1, false, 1}, {2, false, 1}, {3, false, 1}});
    v.modele.SetVoieSecours(2, 1); // F7
    CQ52AccesTest::Tir(v.modele, 2).RetardAbsolu = 1.05;
    CQ52AccesTest::Tir(v.modele, 3).RetardAbsolu = 5.0;
    v.cellules[{4, 3}] = "1,1";
    v.cellules[{4, 4}] = "5";
    v.Lance(Francais);
    EXPECT_EQ(v.erreurs, (std::vector<std::string>{
                             "Tir n°001, ERREUR : La voie n°1 est affectée à la touche F7.",
                             "Tir n°002, ERREUR : Le retard absolu 1.050000s n'est pas bon.",
                             "Tir n°002, ERREUR : Le temps absolu, 1.100000s, affiché ne correspond pas au temps "
                             "mémorisé, 1.050000s",
                             "Tir n°003, ERREUR : Il y a une difference entre le temps entre tirs et le temps total.",
                         }));
}

// Row 2 is shot 1 and row 3 is shot 2. "8" differs from channel 1. "2,5 s" and a negative "-1" are
// not numbers, and "x2" is not an integer. "3,54" rounds to the stored 3,5 and gives no error.
// Setting column 3 to "2,7" then makes the relative time mismatch the second error.
TEST(Verification, CellsThatDifferOrDoNotParse)
{
    Verif v;
    Construit(v.modele, {{0, true, 0}, {1, false, 2.5}, {2, false, 1}});
    v.cellules[{1, 2}] = "8";
    v.cellules[{3, 2}] = "2.5"; // a point under comma settings is a separator all the same
    v.cellules[{4, 2}] = "2,5 s";
    v.cellules[{1, 3}] = "x2";
    v.cellules[{3, 3}] = "-1";
    v.cellules[{4, 3}] = "3,54"; // rounds to the model's 3,5
    v.Lance(Francais);
    EXPECT_EQ(v.erreurs, (std::vector<std::string>{
                             "Tir n°001, ERREUR : La valeur de voie n°8 affichée ne correspond pas à la valeur "
                             "mémorisée 1.",
                             "Tir n°001, ERREUR : La valeur \"2,5 s\" saisie n'est pas un nombre.",
                             "Tir n°002, ERREUR : La valeur \"x2\" saisie n'est pas un entier.",
                             "Tir n°002, ERREUR : La valeur \"-1\" saisie n'est pas un nombre.",
                         }));
    v.cellules[{3, 2}] = "2,7";
    v.Lance(Anglais);
    EXPECT_EQ(v.erreurs[1], "Shot n°001, ERROR : The relative time, 2.700000s, displayed do not coincide with the "
                            "memorized time, 2.500000s.");
}
