/*
 * Tests the program check, the list dialog that shows its errors and warnings, and the gate that
 * allows a transfer. Programme gives a document two errors and one warning, and
 * VerificationProgramme fills the document's two lists. TDilogueAfficheListe merges those lists by
 * shot, and the current language sets which line comes first within a shot. PorteTransfert refuses
 * when there is no document or there are errors, asks yes/no when there are only warnings, and
 * passes a clean document without showing a box.
 */
#include "Document.h"

#include "ui/core/appareils/PorteTransfert.h"
#include "ui/core/dialogues/TDilogueAfficheListe.h"

using namespace Zent;
using namespace ZentTest;

namespace {

// Shot 1 on the channel of shot 0's neighbour and on a backup key, shot 2
// repeating shot 1's channel: errors and a warning on the same shots.
void Programme(TFenetreEnfant& doc)
{
    CQ52& m = doc.Modele();
    m.CreerTirVoie(1, 5);
    m.CreerTirVoie(2, 5);
    m.CreerTirVoie(3, 9);
    m.SetVoieSecours(0, 9);
    // The table is refreshed from the model first, so the cell written next lands in a row that
    // matches the new shots.
    doc.TableTemps().ActulaiserAffichage();
    doc.TableTemps().SetCellule(3, 3, "x"); // shot 2's delay cell does not parse
}

// Each dialog line is converted from Cp1252 to UTF-8, so it compares equal to the literals with
// accented letters below.
std::vector<std::string> Utf8(const std::vector<std::string>& textes)
{
    std::vector<std::string> r;
    for (const auto& t : textes)
        r.push_back(Cp1252VersUtf8(t));
    return r;
}

using VerificationListe = DocumentFixture;

} // namespace

TEST_F(VerificationListe, MergedInShotOrderWithTheLanguageDecidingTies)
{
    Programme(doc);
    doc.StringTitreChange("Bal");
    doc.VerificationProgramme();
    TDilogueAfficheListe liste;
    liste.SetListeErreurs(&doc.ListeErreurs());
    liste.SetListeAvertissements(&doc.ListeAvertissements());
    // Once both lists are given, errors start out checked, and the content holds all three lines.
    EXPECT_TRUE(liste.ErreursCochees());
    EXPECT_EQ(Utf8(liste.Contenu()), (std::vector<std::string>{
                                         "Tir n°002, ATTENTION : La voie n°5 est déjà utilisée au tir N°1.",
                                         "Tir n°002, ERREUR : La valeur \"x\" saisie n'est pas un nombre.",
                                         "Tir n°003, ERREUR : La voie n°9 est affectée à la touche F5.",
                                     }));
    // Unchecking errors leaves only the warning on shot 2.
    liste.CheckErreurClick(false);
    EXPECT_EQ(liste.Contenu().size(), 1u);

    doc.AppliqueLangue(Anglais); // rebuilds the table from the model
    // The language change rebuilt the table, so the bad delay text has to be entered again before
    // the check.
    doc.TableTemps().SetCellule(3, 3, "x");
    doc.VerificationProgramme();
    liste.CheckErreurClick(true);
    EXPECT_EQ(Utf8(liste.Contenu()), (std::vector<std::string>{
                                         "Shot n°002, ERROR : The value x is not a number.",
                                         "Shot n°002, WARNING : Way n°5 already used for the shot n°1.",
                                         "Shot n°003, ERROR : the way N°9 is destined to the pushbutton F5.",
                                     }));

    // This dialog is given warnings only, so checking errors has no list to show and is refused.
    TDilogueAfficheListe seule;
    seule.SetListeAvertissements(&doc.ListeAvertissements());
    seule.CheckErreurClick(true); // no list given: stays unchecked
    EXPECT_FALSE(seule.ErreursCochees());
    EXPECT_FALSE(seule.ErreursActives());
    EXPECT_EQ(seule.Contenu().size(), 1u);
}

TEST_F(VerificationListe, VerificationAppliesThePendingEditFirst)
{
    doc.StringTitreChange("Bal");
    doc.Modele().CreerTirComplet(1, 1, false, false);
    doc.TableTemps().ActulaiserAffichage();
    // Column 3, row 2 is shot 1's delay cell, one row above the shot-2 cell that Programme spoils.
    ASSERT_TRUE(doc.TableTemps().DeplaceVers(3, 2));
    // The text is typed and left unconfirmed; AfficheVerification must apply it, reading the
    // decimal comma, so 2,5 becomes 2.5.
    Tape(doc.TableTemps(), "2,5");
    doc.AfficheVerification();
    EXPECT_NEAR(doc.Modele().Tir(1).Retard, 2.5, 1e-9);
    EXPECT_TRUE(doc.ListeErreurs().empty());
    EXPECT_EQ(hote.listesAffichees, 0); // nothing found, nothing shown
}

TEST_F(VerificationListe, TransferGate)
{
    EXPECT_FALSE(PorteTransfert(nullptr, messages, sons, Francais));
    EXPECT_EQ(sons.joues.back(), Son::Erreur);
    EXPECT_EQ(messages.Dernier(),
              "Il n'y a pas de programme de tir ouvert.\nLa programmation ne pourra pas être effectuée\n");

    Programme(doc); // errors, and no name
    // With errors present, the list is shown once and the transfer is refused.
    EXPECT_FALSE(PorteTransfert(&doc, messages, sons, Anglais));
    EXPECT_EQ(hote.listesAffichees, 1);
    EXPECT_EQ(messages.Dernier(), "There is 3 error(s) and 1 warning(s) in this program. \nProgramming can't be "
                                  "done.\n To program, you must correct all errors");

    TFenetreEnfant avertie(messages, sons, ',', &hote);
    avertie.StringTitreChange("Bal");
    avertie.Modele().CreerTirVoie(1, 0);
    avertie.TableTemps().ActulaiserAffichage();
    // The answer is queued before the call, so the yes/no box gets No and the gate refuses.
    messages.reponses.push_back(Reponse::Non);
    EXPECT_FALSE(PorteTransfert(&avertie, messages, sons, Francais));
    EXPECT_EQ(messages.affiches.back().boutons, Boutons::OuiNon);
    EXPECT_EQ(messages.Dernier(), "Il y a 1 Avertissement(s). Les avertissements n'empêchent pas la "
                                  "programmation.\n\n Voulez vous programmer tout de même ?");
    messages.reponses.push_back(Reponse::Oui);
    EXPECT_TRUE(PorteTransfert(&avertie, messages, sons, Francais));

    TFenetreEnfant correcte(messages, sons, ',', &hote);
    correcte.StringTitreChange("Bal");
    // The message count taken here shows that a clean document passes without any box.
    const auto avant = messages.affiches.size();
    EXPECT_TRUE(PorteTransfert(&correcte, messages, sons, Francais));
    EXPECT_EQ(messages.affiches.size(), avant);
}
