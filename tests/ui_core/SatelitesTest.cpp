/*
 * Tests the satellite parts of the document's UI: where the output picker opens, the grid that
 * assigns each shot's channel to a satellite output, the picker's colours and menu, the
 * per-satellite output table, and the add and delete workflows. The Affectation fixture builds a
 * model with shots on channels 4, 7 and 4 and one satellite, Nord, whose output 12 carries channel
 * 4. Grid cells show, per satellite column, the output carrying each row's channel. Edits go
 * through the picker, which moves a channel between outputs and fires OnChange once per commit.
 * The add and delete workflows run on DocumentFixture's document with scripted views and queued
 * message-box answers.
 */
#include "Document.h"

#include "ui/core/dialogues/TDialogAjoutSatelite.h"
#include "ui/core/dialogues/TDialogSupressionSat.h"

#include <functional>

using namespace Zent;
using namespace ZentTest;

// Expected positions for a 319 x 265 picker. By default it opens at the cell's right-bottom corner
// (160, 120). Against the right edge it opens to the left (700 - 319 = 381), and against the
// bottom above (500 - 265 = 235). When neither side fits it is centred on the cell: 200 - 319 / 2
// = 41 across, 150 - 265 / 2 = 18 down. It is then clamped into the client: 90 - 159 < 0 gives 0,
// and 310 - 159 + 319 > 400 gives 400 - 319 = 81. A picker wider than the client keeps the default
// corner.
TEST(PlacementSelecteur, OpensWhereThereIsRoom)
{
    // Client 800 x 600, picker 319 x 265, cells 60 x 20.
    const struct {
        const char* nom;
        Rectangle cellule;
        int cw, ch;
        int gauche, haut;
    } cas[] = {
        {"room right and below", {100, 100, 160, 120}, 800, 600, 160, 120},
        {"right edge: to the left", {700, 100, 760, 120}, 800, 600, 700 - 319, 120},
        {"bottom: above", {100, 500, 160, 520}, 800, 600, 160, 500 - 265},
        {"both: above left", {700, 500, 760, 520}, 800, 600, 381, 235},
        {"too wide either side: centred", {170, 10, 230, 30}, 400, 600, 200 - 159, 30},
        {"overhang beyond the left: at 0", {60, 10, 120, 30}, 400, 600, 0, 30},
        {"overhang beyond the right: at the edge", {280, 10, 340, 30}, 400, 600, 400 - 319, 30},
        {"too high either side: centred", {100, 140, 160, 160}, 800, 300, 160, 150 - 132},
        {"wider than the client: left as it was", {10, 10, 70, 30}, 300, 600, 70, 30},
    };
    for (const auto& c : cas) {
        const Position p = PlacementSelecteur(c.cellule, c.cw, c.ch, 319, 265);
        EXPECT_EQ(p.Gauche, c.gauche) << c.nom;
        EXPECT_EQ(p.Haut, c.haut) << c.nom;
    }
}

namespace {

class Affectation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Appends three shots, each at the current count as index, on channels 4, 7 and 4; they
        // show as rows 2 to 4.
        for (int i : {4, 7, 4})
            modele.CreerTirVoie(static_cast<std::int32_t>(modele.GetNbTirs()), i);
        // Nord has no sixty-group, so only output 12, set next, carries a channel: channel 4.
        auto& s = satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 0, Sate::SoixantaineAucune));
        s.SetVoieSortie(12, 4);
        // Counts commits so the tests can check that each picker choice fires OnChange once.
        grille.OnChange = [this] { ++changements; };
        grille.SetZentora(&modele);
        grille.SetListeSatelites(&satelites);
    }
    // Opens the picker on a cell as entering edit mode does.
    void Ouvre(int col, int lig)
    {
        // Edit mode must be set before the edit text is asked for, since that request is what
        // opens the picker; a failed assert ends only this helper.
        ASSERT_TRUE(grille.DeplaceVers(col, lig));
        grille.EditorMode = true;
        grille.GetEditText(col, lig);
        ASSERT_TRUE(grille.Selecteur().Visible);
    }
    void Choisit(int sortie)
    {
        auto& p = grille.Selecteur();
        // The picker is 10 cells wide: output 20 is cell (0, 2), output 5 is cell (5, 0) and
        // output 30 is cell (0, 3).
        p.PlaceCaseCourante(sortie % 10, sortie / 10);
        p.TableauClick();
    }

    SonsScriptes sons;
    CQ52 modele;
    Sate::TypeListeSatelites satelites;
    TTabGestTirVoieSat grille{sons};
    int changements = 0;
};

} // namespace

TEST_F(Affectation, RowsShowTheOutputOfTheirChannel)
{
    EXPECT_EQ(grille.GetColCount(), 3);
    EXPECT_EQ(grille.GetRowCount(), 5);
    EXPECT_EQ(grille.Cellule(2, 0), "Nord");
    EXPECT_EQ(grille.Cellule(0, 0), "N\xB0 Tir");
    const char* attendus[] = {"", "12", "", "12"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(grille.Cellule(2, r), attendus[r - 1]) << r;
    // The extracted output is -1 for an empty cell and -2 for a cell outside the satellite
    // columns.
    EXPECT_EQ(grille.EextraitLigneCellule(2, 2), 12);
    EXPECT_EQ(grille.EextraitLigneCellule(2, 1), -1);
    EXPECT_EQ(grille.EextraitLigneCellule(1, 1), -2);
}

TEST_F(Affectation, ChoosingAnOutputMovesTheChannelForEveryRow)
{
    Ouvre(2, 2);
    // The picker opens on the output the cell holds.
    EXPECT_EQ(grille.Selecteur().GetLigneSelectionnee(), 12);
    Choisit(20);
    EXPECT_FALSE(grille.Selecteur().Visible);
    EXPECT_FALSE(grille.EditorMode);
    EXPECT_EQ(grille.Cellule(2, 2), "20");
    // Rows 2 and 4 share channel 4, so both move to output 20 and output 12 is freed.
    EXPECT_EQ(grille.Cellule(2, 4), "20");
    EXPECT_EQ(satelites[0].GetVoieSortie(12), -1);
    EXPECT_EQ(satelites[0].GetVoieSortie(20), 4);
    EXPECT_EQ(changements, 1);

    Ouvre(2, 4);
    // With no output, channel 4 leaves every output, so the other row sharing it empties too.
    grille.Selecteur().PopUpAucuneLigneClick();
    EXPECT_EQ(grille.Cellule(2, 2), "");
    EXPECT_EQ(satelites[0].RechSortieDeLaVoie(4), -1);

    // Closing the picker by any other way re-commits what the cell had.
    Ouvre(2, 3);
    Choisit(5);
    Ouvre(2, 3);
    grille.EditorMode = false;
    grille.Click();
    EXPECT_EQ(grille.Cellule(2, 3), "5");
    // Four commits: output 20, no output, output 5, and the re-commit of 5 when the click closes
    // the picker.
    EXPECT_EQ(changements, 4);
}

TEST_F(Affectation, KeysAndColumnsOfTwoSatellites)
{
    satelites.Ajoute(std::make_unique<Sate::CQ31>("Sud", 0, 0));
    grille.GestionAffichageSatelite();
    EXPECT_EQ(grille.GetColCount(), 4);
    EXPECT_EQ(grille.Cellule(3, 0), "Sud");
    EXPECT_EQ(grille.Cellule(3, 3), "7"); // sixty-group 0: output 7 carries channel 7

    ASSERT_TRUE(grille.DeplaceVers(2, 1));
    char chiffre = '5';
    // A digit typed into a satellite cell is swallowed (set to 0) and one sound is played.
    grille.KeyPress(chiffre);
    EXPECT_EQ(chiffre, 0);
    EXPECT_EQ(sons.joues.size(), 1u);
    char tab = ToucheTab;
    grille.KeyPress(tab);
    EXPECT_EQ(grille.Col(), 3);
    tab = ToucheTab;
    grille.KeyPress(tab); // already in the last column
    EXPECT_EQ(grille.Col(), 3);

    ASSERT_TRUE(grille.DeplaceVers(3, 4));
    char entree = ToucheEntree;
    grille.KeyPress(entree); // enters edit mode: opens the picker
    EXPECT_TRUE(grille.EditorMode);
    EXPECT_TRUE(grille.Selecteur().Visible);
    entree = ToucheEntree;
    grille.KeyPress(entree); // last row: leaves edit mode without moving
    EXPECT_FALSE(grille.EditorMode);
    EXPECT_EQ(grille.Row(), 4);
    // Column 1 cannot be entered.
    EXPECT_FALSE(grille.DeplaceVers(1, 2));

    std::vector<std::string> textes;
    // Returns how many texts it filled, four here.
    EXPECT_EQ(grille.ListTexteUnTir(2, textes), 4);
    EXPECT_EQ(textes, (std::vector<std::string>{"2", "7", "", "7"}));
}

TEST(Selecteur, ColoursMenuAndCursors)
{
    TTabSelectLigneSateite p;
    Sate::CQ31 plein("P", 0, 0);
    Sate::TypeListeLignes libres;
    plein.ListeSortiesLibres(libres);
    p.SetLigneSelectionnee(7);
    p.SetListeLigneLibre(libres);
    // P, sixty-group 0, has every output in use: the selected output 7 gets its own colours and a
    // normal cursor, while output 8 shows as taken, with another cursor.
    EXPECT_EQ(p.CouleursCase(7, 0).Fond, 0x000080u);
    EXPECT_EQ(p.CouleursCase(7, 0).Encre, 0xFFFFFFu);
    EXPECT_EQ(p.CouleursCase(8, 0).Fond, 0xFF0000u);
    EXPECT_FALSE(p.CurseurNormal(8, 0));
    EXPECT_TRUE(p.CurseurNormal(7, 0));

    TTabSelectLigneSateite q;
    Sate::CQ31 libre("L", 0, Sate::SoixantaineAucune);
    libre.ListeSortiesLibres(libres);
    q.SetLigneSelectionnee(-1);
    q.SetListeLigneLibre(libres);
    // With no sixty-group every output is free, so all 10 x 6 cells share one background.
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(q.CouleursCase(c, r).Fond, 0x40FF40u);
    // The menu's selection item shows only once an output is selected, and is named after it.
    EXPECT_FALSE(q.ItemsMenu().SelectionVisible);
    q.SetLigneSelectionnee(0);
    EXPECT_TRUE(q.ItemsMenu().SelectionVisible);
    EXPECT_EQ(Cp1252VersUtf8(q.ItemsMenu().Selection), "&Sélection sortie n°0");
    q.SetLangue(Anglais);
    q.SetNumeroTir(5);
    // In English the shot number is zero-padded to three digits.
    EXPECT_EQ(q.Textes().Tir, "Shot n\xB0" "005");
    // A click on a red cell does nothing, and nothing happens while hidden.
    int choix = 0;
    p.OnSelectionLigne = [&choix] { ++choix; };
    p.Visible = true;
    // Cell (3, 3) is output 33, taken on P, so the click is ignored; the hidden picker ignores
    // even output 7.
    p.PlaceCaseCourante(3, 3);
    p.TableauClick();
    EXPECT_EQ(choix, 0);
    p.Visible = false;
    p.PlaceCaseCourante(7, 0);
    p.TableauClick();
    EXPECT_EQ(choix, 0);
}

TEST(TableSatelite, DescriptionsOnlyAndRefresh)
{
    // Sixty-group 2: output 3 shows 2 * 60 + 3 = 123 on row 4, just below the header, with 61 rows
    // in all.
    Sate::CQ31 s("A", 0, 2);
    s.SetDescriptionSortie(3, "Caisson");
    TTableauLigneSatelite t;
    int changements = 0;
    t.OnChange = [&changements] { ++changements; };
    t.SetSatelite(&s);
    EXPECT_EQ(t.GetRowCount(), 61);
    EXPECT_EQ(t.Cellule(1, 4), "123");
    EXPECT_EQ(t.Cellule(2, 4), "Caisson");
    // The channel column is read-only; only descriptions can be edited.
    EXPECT_FALSE(t.DeplaceVers(1, 4));
    EXPECT_TRUE(t.DeplaceVers(2, 4));
    t.GetEditText(2, 4);
    t.SetEditText(2, 4, "");
    EXPECT_TRUE(t.DeplaceVers(2, 5)); // leaving the cell writes it
    EXPECT_EQ(s.GetDescriptionSortie(3), "");
    EXPECT_EQ(changements, 1);

    s.SetVoieSortie(4, -1);
    t.SetSatelite(&s); // the same satellite: only refreshed
    // Output 4, freed above, now shows empty on row 5, and the cursor stays on row 5.
    EXPECT_EQ(t.Cellule(1, 5), "");
    EXPECT_EQ(t.Row(), 5);
    std::vector<std::string> titres;
    t.TextPourLeTireDesColones(titres, false);
    EXPECT_EQ(titres.size(), 2u);
    t.CalculLargeurMaxDescription(1000);
    EXPECT_EQ(t.LargeurColonne(0) + t.LargeurColonne(1) + t.LargeurColonne(2), 999);
    // No satellite leaves only the header row.
    t.SetSatelite(nullptr);
    EXPECT_EQ(t.GetRowCount(), 1);
}

namespace {

// Answers the add dialog: each showing applies the next set of values.
class VueScriptee : public VueAjoutSatelite {
public:
    // Steps applied in order, one per showing; once they run out the view answers false, ending
    // the workflow.
    std::vector<std::function<bool(TDialogAjoutSatelite&)>> etapes;
    std::size_t montrees = 0;
    bool Montre(TDialogAjoutSatelite& d) override
    {
        return montrees < etapes.size() ? etapes[montrees++](d) : false;
    }
};

// A step that fills the name and serial-number text and confirms.
std::function<bool(TDialogAjoutSatelite&)> Saisit(const std::string& nom, const std::string& serie)
{
    return [nom, serie](TDialogAjoutSatelite& d) {
        d.Nom = nom;
        d.NumSerie = serie;
        return true;
    };
}

using AjoutSatelite = DocumentFixture;

} // namespace

TEST_F(AjoutSatelite, WorkflowMessagesAndAnswers)
{
    TDialogAjoutSatelite dialogue(messages, sons);
    VueScriptee vue;
    vue.etapes = {Saisit("A", "")};
    messages.reponses = {Reponse::Oui};
    // An empty serial number asks a question. Yes adds the satellite with a tab, enables the
    // programming command and leaves its outputs unassigned.
    EXPECT_TRUE(FluxAjoutSatelite(doc, dialogue, vue, messages, sons));
    EXPECT_NE(messages.Dernier().find("Il n'y pas de numèro de série"), std::string::npos);
    EXPECT_EQ(doc.Onglets(), (std::vector<std::string>{"Temps ", "Sorties", "A"}));
    EXPECT_TRUE(hote.commandes[CommandeDocument::ProgrammerSatelite]);
    EXPECT_EQ(doc.RechSatelite("A")->GetVoieSortie(0), -1);

    // A name clash, then Retry with the values kept, then a good serial number.
    TDialogAjoutSatelite second(messages, sons);
    second.SetLangue(Anglais);
    vue = VueScriptee{};
    bool valeursGardees = false;
    // "a" clashes with the existing "A". Retry shows the dialog again with "a" and "5" still in
    // it, and the second step only renames it.
    vue.etapes = {Saisit("a", "5"), [&valeursGardees](TDialogAjoutSatelite& d) {
                      valeursGardees = d.Nom == "a" && d.NumSerie == "5";
                      d.Nom = "B";
                      return true;
                  }};
    messages.reponses = {Reponse::Reessayer};
    EXPECT_TRUE(FluxAjoutSatelite(doc, second, vue, messages, sons));
    EXPECT_TRUE(valeursGardees);
    EXPECT_EQ(messages.affiches[1].texte, "ERROR : the name already exists");
    EXPECT_EQ(sons.joues.back(), Son::Erreur);
    EXPECT_EQ(doc.RechSatelite("B")->GetNumSerie(), 5u);

    // The same serial number is refused even with a new name; Abort ends it.
    TDialogAjoutSatelite troisieme(messages, sons);
    vue = VueScriptee{};
    vue.etapes = {Saisit("C", "5")};
    messages.reponses = {Reponse::Abandon};
    // Serial number 5 is already B's, so the new name does not help; Abort returns false and no
    // satellite is added.
    EXPECT_FALSE(FluxAjoutSatelite(doc, troisieme, vue, messages, sons));
    EXPECT_NE(messages.Dernier().find("Le numéro de série du satellite existe déjà"), std::string::npos);
    EXPECT_EQ(doc.Satelites().Nombre(), 2u);
}

TEST_F(AjoutSatelite, DialogRules)
{
    TDialogAjoutSatelite d(messages, sons);
    d.NumSerie = "9999999999";
    // A serial number beyond the 32-bit range reads as 4294967295; an empty one reads as 0.
    EXPECT_EQ(d.GetNumSerieSaisi(), 4294967295u);
    d.NumSerie = "";
    EXPECT_EQ(d.GetNumSerieSaisi(), 0u);
    EXPECT_EQ(d.GetSoixantaine(), -1);
    char lettre = 'x';
    // A letter in the serial-number field is refused with a sound.
    d.LabelEditNumSerieKeyPress(lettre);
    EXPECT_EQ(lettre, 0);
    EXPECT_EQ(sons.joues.size(), 1u);

    bool confirme = true;
    messages.reponses = {Reponse::Reessayer, Reponse::Abandon};
    // With an empty name, Retry keeps the dialog open (false) and Abort closes it (true) without
    // confirming; a one-space name is accepted.
    EXPECT_FALSE(d.BitBtnOkClick(confirme)); // Retry: stays open
    EXPECT_EQ(messages.Dernier(), "Vous devez choisir un nom de satellite.");
    EXPECT_EQ(messages.affiches.back().boutons, Boutons::AbandonReessayer);
    EXPECT_TRUE(d.BitBtnOkClick(confirme));
    EXPECT_FALSE(confirme);
    d.Nom = " ";
    EXPECT_TRUE(d.BitBtnOkClick(confirme));
    EXPECT_TRUE(confirme);
    EXPECT_EQ(d.LesTextes().Items.size(), 11u);
}

TEST_F(AjoutSatelite, DeleteDialogAndWorkflow)
{
    doc.AjoutSatelite("Nord", 400000001, 10);
    doc.AjoutSatelite("Sud", 400000002, 10);
    TDialogSupressionSat d;
    d.SetListeSatelites(&doc.Satelites());
    // The serial-number combo starts with a no-selection item, so index 2 is Sud; index 0 in the
    // name combo clears the choice.
    EXPECT_EQ(d.ItemsNumSerie(), (std::vector<std::string>{"Pas De S\xE9lection", "400000001", "400000002"}));
    EXPECT_FALSE(d.SupprimerActif());
    d.ComboBoxNumSerieSelect(2);
    EXPECT_EQ(d.GetNomSateliteSelectionne(), "Sud");
    EXPECT_TRUE(d.SupprimerActif());
    d.ComboBoxNomSateliteSelect(0);
    EXPECT_FALSE(d.SupprimerActif());
    EXPECT_EQ(d.GetNomSateliteSelectionne(), "");

    // From a satellite tab, that satellite is preselected; the output table
    // that showed it lets it go.
    doc.TabControlTableauChange(3);
    ASSERT_EQ(doc.TableSortiesSatelite().GetSatelite(), doc.RechSatelite("Sud"));
    TDialogSupressionSat flux;
    EXPECT_TRUE(FluxSuppressionSatelite(doc, flux, [](TDialogSupressionSat& dlg) {
        return dlg.GetNomSateliteSelectionne() == "Sud";
    }));
    EXPECT_EQ(doc.TableSortiesSatelite().GetSatelite(), doc.RechSatelite("Nord")); // the last tab took over
    EXPECT_EQ(doc.Onglets(), (std::vector<std::string>{"Temps ", "Sorties", "Nord"}));
    EXPECT_EQ(doc.GrilleAffectation()->GetColCount(), 3);

    doc.TabControlTableauChange(0);
    TDialogSupressionSat rien;
    // From a tab that is not a satellite's nothing is preselected, so the workflow deletes
    // nothing.
    EXPECT_FALSE(FluxSuppressionSatelite(doc, rien, [](TDialogSupressionSat& dlg) { return dlg.SupprimerActif(); }));
    ASSERT_TRUE(doc.SuppressionSatelite("Nord"));
    EXPECT_NE(doc.GrilleAffectation(), nullptr); // kept for the next satellite
}

TEST_F(Affectation, DeletingTheSatelliteOfTheCurrentColumnKeepsTheGridUsable)
{
    satelites.Ajoute(std::make_unique<Sate::CQ31>("Sud", 0, 0));
    grille.GestionAffichageSatelite();
    // The cursor sits in Sud's column; once Sud is gone it falls back to column 2 on the same row.
    ASSERT_TRUE(grille.DeplaceVers(3, 2));
    satelites.Supprime(satelites.RechSatelite("Sud"));
    grille.GestionAffichageSatelite();
    EXPECT_EQ(grille.Col(), 2);
    EXPECT_EQ(grille.Row(), 2);
    // Enter opens the picker again, and it binds for Nord.
    char entree = ToucheEntree;
    grille.KeyPress(entree);
    ASSERT_TRUE(grille.Selecteur().Visible);
    Choisit(30);
    EXPECT_EQ(satelites.RechSatelite("Nord")->GetVoieSortie(30), 4); // row 2 is channel 4
}
