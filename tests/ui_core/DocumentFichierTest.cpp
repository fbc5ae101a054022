/*
 * Checks that TFenetreEnfant reads and writes its program file. A document typed in like a user is
 * saved byte for byte as the worked example, and a saved document reads back with the same header,
 * shots, backups and satellites. Bad files are refused with exactly one message in the document's
 * language. Each test works in its own temporary folder from the fixture. Documents made inside a
 * test get their own message recorder, so message counts stay per document.
 */
#include "support/DossierTemporaire.h"
#include "Document.h"

#include "support/Exemples.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace Zent;
using namespace ZentTest;

namespace {

class DocumentFichier : public DocumentFixture {
protected:
    // Writes the bytes unchanged (binary mode) under the temporary root and returns the full path,
    // so a test can hand exact file contents to LectureFichier.
    std::string Ecrit(const std::string& nom, const std::string& contenu)
    {
        const auto chemin = (Racine / nom).string();
        std::ofstream(chemin, std::ios::binary) << contenu;
        return chemin;
    }
    // Reads the whole file in binary mode, with no newline translation, so comparisons with
    // expected text are byte for byte.
    static std::string Lit(const std::string& chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Types into the time table the way a user does.
    void Saisit(TFenetreEnfant& d, int col, int lig, const std::string& texte)
    {
        // Fails the test with the column and row when the grid cannot move to that cell.
        ASSERT_TRUE(d.TableTemps().DeplaceVers(col, lig)) << col << "," << lig;
        Tape(d.TableTemps(), texte);
        // The Tab press after the text ends the cell entry, as a user's Tab would.
        char tab = ToucheTab;
        d.TableTemps().KeyPress(tab);
    }

    // Racine is declared after Temporaire, so it is built from a folder that already exists;
    // members are initialised in declaration order.
    DossierTemporaire Temporaire{"zentora-doc"};
    std::filesystem::path Racine = Temporaire.Racine();
};

} // namespace

TEST_F(DocumentFichier, TheWorkedExampleTypedInIsSavedByteForByte)
{
    doc.StringTitreChange("Feu du port");
    doc.NumeroSerieChange("1234");
    doc.VersionChange("2");
    doc.RadioGroupModeCreationClick(1);
    // Rows map to shots as row minus one, so row 2 is shot 1 and row 3 is shot 2.
    ASSERT_TRUE(doc.TableTemps().DeplaceVers(1, 2)); // appends shot 1
    Saisit(doc, 3, 2, "1,5");
    Saisit(doc, 6, 2, "Ouverture");
    ASSERT_TRUE(doc.TableTemps().DeplaceVers(1, 3));
    Saisit(doc, 4, 3, "3");
    Saisit(doc, 6, 3, "Bouquet final");
    // AjoutSatelite returns 0 when the satellite is added without error or warning.
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000000, Sate::SoixantaineAucune), 0);
    doc.RechSatelite("Nord")->SetVoieSortie(0, 1);
    doc.RechSatelite("Nord")->SetVoieSortie(1, 2);
    // None of the edits may have shown a message; on failure the last one is printed.
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();

    doc.SetNomFichier((Racine / "Feu du port.tir").string());
    ASSERT_TRUE(doc.EcritureFichier());
    // The saved bytes must equal the worked example's lines joined by Texte.
    EXPECT_EQ(Lit(doc.NomFichier()), Texte(LignesExemple()));
    // After saving, the caption is the file name without its ".tir" extension.
    EXPECT_EQ(doc.Caption(), "Feu du port");
    // A successful save clears the modified mark.
    EXPECT_FALSE(doc.FichierModifie());
}

TEST_F(DocumentFichier, ASavedDocumentReadsBackTheSame)
{
    doc.StringTitreChange("Grande finale");
    doc.VersionChange("v3");
    doc.SecoursChange(1, "250");
    doc.LabelEditVoieSecourChange();
    CQ52& m = doc.Modele();
    for (int i = 1; i <= 8; ++i) {
        m.CreerTirComplet(i, 20 + i, i % 3 == 0, false);
        m.SetRetard(i, 0.3 * i, false);
        // Each description holds Latin-1 bytes and a semicolon, the character the file puts
        // between fields, so the round trip must keep both intact.
        m.SetDescription(i, "Bombe \xE9toil\xE9" "e; n\xB0" + std::to_string(i));
    }
    doc.AjoutSatelite("Quai \xC9st", 412345678, 2);
    doc.RechSatelite("Quai \xC9st")->SetDescriptionSortie(7, "Caisson 7");
    // Refreshes the grid from the model, so the row text compared later reflects the shots created
    // directly in the model.
    doc.TableTemps().ActulaiserAffichage();
    doc.SetNomFichier((Racine / "finale.tir").string());
    ASSERT_TRUE(doc.EcritureFichier());

    MessagesScriptes m2;
    // A second document with its own message recorder, so any message raised by reading is counted
    // apart from the first one.
    TFenetreEnfant relu(m2, sons, ',');
    ASSERT_TRUE(relu.LectureFichier(doc.NomFichier())) << m2.Dernier();
    EXPECT_TRUE(m2.affiches.empty()) << m2.Dernier();
    // A document that has just been read counts as modified.
    EXPECT_TRUE(relu.FichierModifie());
    EXPECT_EQ(relu.Titre(), "Grande finale");
    EXPECT_EQ(relu.Version(), "v3");
    EXPECT_EQ(relu.TexteSecours(1), "250");
    // Nine shots: shot 0 plus the eight created in the loop above.
    ASSERT_EQ(relu.Modele().GetNbTirs(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const UnTir& a = m.Tir(i);
        const UnTir& b = relu.Modele().Tir(i);
        EXPECT_EQ(a.Voie, b.Voie);
        EXPECT_EQ(a.Manuel, b.Manuel);
        // Delays are compared after ArrondiDixieme, only to a tenth.
        EXPECT_EQ(ArrondiDixieme(a.Retard), ArrondiDixieme(b.Retard));
        EXPECT_EQ(ArrondiDixieme(a.RetardAbsolu), ArrondiDixieme(b.RetardAbsolu));
        EXPECT_EQ(a.Description, b.Description);
    }
    std::vector<std::string> ligne;
    ASSERT_TRUE(relu.TableTemps().TextLigneDeTir(4, ligne));
    std::vector<std::string> attendu;
    doc.TableTemps().TextLigneDeTir(4, attendu);
    EXPECT_EQ(ligne, attendu);
    EXPECT_EQ(relu.Onglets(), doc.Onglets());
    Sate::CQ31* quai = relu.RechSatelite("Quai \xC9st");
    ASSERT_NE(quai, nullptr);
    EXPECT_EQ(quai->GetNumSerie(), 412345678u);
    // Output 0 of the satellite reads 120 after the round trip, although it is never set in this
    // test.
    EXPECT_EQ(quai->GetVoieSortie(0), 120);
    EXPECT_EQ(quai->GetDescriptionSortie(7), "Caisson 7");
    relu.VerificationProgramme();
    EXPECT_TRUE(relu.ListeErreurs().empty()) << relu.ListeErreurs().front();

    // Without its satellite the document goes back to version 3.
    ASSERT_TRUE(relu.SuppressionSatelite("Quai \xC9st"));
    relu.SetNomFichier((Racine / "sans.tir").string());
    ASSERT_TRUE(relu.EcritureFichier());
    // rfind with position 0 can only match at the start, so this checks the file begins with the
    // version 3 header.
    EXPECT_EQ(Lit(relu.NomFichier()).rfind("VersionFichier ; 3\n", 0), 0u);
}

// Each case uses a fresh document in the chosen language, given a title so that it starts
// modified. A refused load must show one message and leave the document unmodified.
TEST_F(DocumentFichier, RefusedLoadsShowOneMessageInTheDocumentLanguage)
{
    const struct {
        const char* nom;
        std::string contenu;
        Langue langue;
        const char* message;
    } cas[] = {
        {"vide.tir", "", Francais,
         "Le fichier n'est pas accessible \n\n\r L'opération en cours ne sera pas effectuée"},
        {"autre.tir", "VersionFichier ; 3\nTypeAppareil ; Autre\n", Anglais,
         "The version of your device is not compatible with the software.\n\rYou must choose a file for a Zentora"},
        {"trop.tir",
         "VersionFichier ; 3\nTypeAppareil ; Zentora\nTitreListeTir ; a\nNumeroSerie ; 1\nVersion ; 1\n"
         "NbVoieSecours ; 4\nNbTir ; 601\n",
         Francais,
         "Le nombre de tirs est trop important.\n\rLe fichier ne peut pas être traité\n\rLe nombre de tirs maximum "
         "accepté est de 600"},
        {"coupe.tir", "VersionFichier ; 3\nTypeAppareil ; Zentora\n", Anglais,
         "Data file are invalid\n\n\rReading of the file will aborted"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MessagesScriptes m;
        TFenetreEnfant d(m, sons, ',');
        d.AppliqueLangue(c.langue);
        d.StringTitreChange("x");
        EXPECT_FALSE(d.LectureFichier(Ecrit(c.nom, c.contenu)));
        ASSERT_EQ(m.affiches.size(), 1u);
        EXPECT_EQ(m.Dernier(), c.message);
        EXPECT_FALSE(d.FichierModifie());
    }
}

TEST_F(DocumentFichier, DuplicateSatellitesInAFileAreRefused)
{
    auto lignes = LignesExemple();
    // Sets the satellite count to 2 and copies the example's satellite block (the lines from index
    // 20 on) after itself, so the same satellite appears twice.
    lignes[5] = "NbSatelite ; 2";
    auto bloc = std::vector<std::string>(lignes.begin() + 20, lignes.end());
    lignes.insert(lignes.end(), bloc.begin(), bloc.end());
    EXPECT_FALSE(doc.LectureFichier(Ecrit("double.tir", Texte(lignes))));
    // The duplicate is refused with a single message.
    EXPECT_EQ(messages.affiches.size(), 1u);

    // The same name twice but serial number 0: still a name clash.
    for (std::size_t i : {std::size_t{22}, 22 + bloc.size()})
        lignes[i] = "NumSerieSat ;0";
    MessagesScriptes m;
    TFenetreEnfant d(m, sons, ',');
    EXPECT_FALSE(d.LectureFichier(Ecrit("double0.tir", Texte(lignes))));

    // Index 21 in the second block holds its name. Renaming it Sud leaves two distinct satellites,
    // and the file then loads.
    lignes[21 + bloc.size()] = "NomSatelite ;Sud";
    MessagesScriptes m3;
    TFenetreEnfant d3(m3, sons, ',');
    EXPECT_TRUE(d3.LectureFichier(Ecrit("deux.tir", Texte(lignes)))) << m3.Dernier();
    EXPECT_EQ(d3.Onglets(), (std::vector<std::string>{"Temps ", "Sorties", "Nord", "Sud"}));
}

TEST_F(DocumentFichier, ABackupOnChannelZeroKeepsTheKey)
{
    auto lignes = LignesExemple();
    // The file assigns channel 0 to backup 1. The field must still show 597, the channel that
    // backup holds by default.
    lignes[11] = "VoieSecour ; 1 ; 0";
    ASSERT_TRUE(doc.LectureFichier(Ecrit("zero.tir", Texte(lignes))));
    EXPECT_EQ(doc.TexteSecours(1), "597");
}

TEST_F(DocumentFichier, AFailedSaveClearsTheFileName)
{
    // The folder "absent" is never created, so writing the file fails.
    doc.SetNomFichier((Racine / "absent" / "x.tir").string());
    EXPECT_FALSE(doc.EcritureFichier());
    EXPECT_EQ(messages.Dernier(), "Une erreur d'enregistrement s'est produite.\n\rLe fichier n'a pas pu être enregistré.");
    // After the failed save, the document holds no file name.
    EXPECT_TRUE(doc.NomFichier().empty());
}
