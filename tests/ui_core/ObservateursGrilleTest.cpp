// The grids push their changes: a view that copies only what it is told
// must show what the grid holds after any edit, and be told once per run of
// changes, not once per cell.
#include "Document.h"
#include "support/Scripts.h"

#include "ui/core/grilles/TTabGestTempsTirZent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zent;
using namespace ZentTest;

namespace {

// A view that knows the grid only through what it is pushed.
class Miroir : public ObservateurGrille {
public:
    explicit Miroir(GrilleTexte& grille) : Grille(grille)
    {
        Copie();
        Col = Grille.Col();
        Lig = Grille.Row();
        Grille.AjouteObservateur(*this);
    }
    ~Miroir() { Grille.RetireObservateur(*this); }
    Miroir(const Miroir&) = delete;
    Miroir& operator=(const Miroir&) = delete;

    void CellulesChangees(const ZoneCellules& z) override
    {
        ++cellules;
        // A zone is never outside the structure the view was last told of.
        ASSERT_GE(z.Col0, 0);
        ASSERT_GE(z.Lig0, 0);
        ASSERT_LT(z.Col1, static_cast<int>(Textes.size()));
        ASSERT_LT(z.Lig1, Textes.empty() ? 0 : static_cast<int>(Textes[0].size()));
        for (int c = z.Col0; c <= z.Col1; ++c)
            for (int l = z.Lig0; l <= z.Lig1; ++l)
                Textes[static_cast<std::size_t>(c)][static_cast<std::size_t>(l)] = Grille.Cellule(c, l);
    }
    void StructureChangee() override
    {
        ++structures;
        Copie();
    }
    void CouranteChangee() override
    {
        ++courantes;
        Col = Grille.Col();
        Lig = Grille.Row();
    }
    // What the view shows differs from the grid: the first differing cell.
    std::string Ecart() const
    {
        if (static_cast<int>(Textes.size()) != Grille.GetColCount() ||
            (!Textes.empty() && static_cast<int>(Textes[0].size()) != Grille.GetRowCount()))
            return "dimensions";
        for (int c = 0; c < Grille.GetColCount(); ++c)
            for (int l = 0; l < Grille.GetRowCount(); ++l)
                if (Textes[static_cast<std::size_t>(c)][static_cast<std::size_t>(l)] != Grille.Cellule(c, l))
                    return "cellule " + std::to_string(c) + "," + std::to_string(l);
        if (Col != Grille.Col() || Lig != Grille.Row())
            return "courante";
        return {};
    }
    void Zero() { cellules = structures = courantes = 0; }

    int cellules = 0, structures = 0, courantes = 0;

private:
    void Copie()
    {
        Textes.assign(static_cast<std::size_t>(Grille.GetColCount()),
                      std::vector<std::string>(static_cast<std::size_t>(Grille.GetRowCount())));
        for (int c = 0; c < Grille.GetColCount(); ++c)
            for (int l = 0; l < Grille.GetRowCount(); ++l)
                Textes[static_cast<std::size_t>(c)][static_cast<std::size_t>(l)] = Grille.Cellule(c, l);
    }

    GrilleTexte& Grille;
    std::vector<std::vector<std::string>> Textes;
    int Col = 0, Lig = 0;
};

// The editor opened on the current cell, as a view does, and keys typed in it.
void Edite(GrilleTexte& g, const std::string& texte)
{
    g.EditorMode = true;
    g.GetEditText(g.Col(), g.Row());
    Tape(g, texte);
}
// Tab or Enter in the editor, which the view then closes.
void Quitte(GrilleTexte& g, char c)
{
    Touche(g, c);
    g.EditorMode = false;
}

class ObservateursDocument : public DocumentFixture {
protected:
    // Shots 1..5 automatic, 1 s apart, on channels 10 to 14.
    void SetUp() override
    {
        for (int i = 1; i <= 5; ++i) {
            doc.Modele().CreerTirComplet(i, 9 + i, false, false);
            doc.Modele().SetRetard(i, 1.0, false);
        }
        doc.TableTemps().ActulaiserAffichage();
        ASSERT_EQ(doc.Modele().GetNbTirs(), 6u);
    }
};

} // namespace

TEST_F(ObservateursDocument, AViewToldOnlyByPushesShowsTheTimeTableAfterEveryEdit)
{
    TTabGestTempsTirZent& t = doc.TableTemps();
    Miroir vue(t);
    const std::vector<std::pair<const char*, std::function<void()>>> etapes = {
        {"delay typed", [&] { t.DeplaceVers(3, 3); Edite(t, "2,5"); Quitte(t, ToucheEntree); }},
        {"absolute time typed", [&] { t.DeplaceVers(4, 5); Edite(t, "20"); Quitte(t, ToucheTab); }},
        {"description left by a click elsewhere", [&] { t.DeplaceVers(6, 2); Edite(t, "Bouquet"); t.DeplaceVers(6, 4); }},
        {"type chosen", [&] { t.DeplaceVers(2, 4); t.EditorMode = true; t.GetEditText(2, 4); t.ChoixListeDeroulante(0); }},
        {"shot inserted", [&] { t.DeplaceVers(1, 3); doc.InsereTir(); }},
        {"shot deleted", [&] { t.DeplaceVers(1, 6); doc.SupprimeTir(); }},
        {"undone", [&] { doc.Annuler(); }},
        {"redone", [&] { doc.Refaire(); }},
        {"pending edit taken by the document", [&] { t.DeplaceVers(6, 3); Edite(t, "Comete"); doc.ValidationSaisies(); }},
        {"escape", [&] { t.DeplaceVers(3, 4); Edite(t, "9"); t.AnnuleSaisie(); }},
        {"language", [&] { doc.AppliqueLangue(Anglais); }},
        {"entry row reached", [&] { t.DeplaceVers(1, static_cast<int>(doc.Modele().GetNbTirs()) + 1); }},
        {"salvo", [&] {
             TGestionRafale rafale;
             t.DeplaceVers(1, 3);
             doc.Rafale(rafale, [&] { return rafale.Valide(messages); });
         }},
    };
    for (const auto& [nom, etape] : etapes) {
        etape();
        EXPECT_EQ(vue.Ecart(), "") << nom;
    }
}

TEST_F(ObservateursDocument, OneRunOfChangesIsOnePushAndACellEditIsNoNewStructure)
{
    TTabGestTempsTirZent& t = doc.TableTemps();
    Miroir vue(t);

    // A full redisplay after the program changed under the table: one push.
    doc.Modele().SupprTir(2);
    t.ActulaiserAffichage();
    EXPECT_EQ(vue.structures, 1);
    EXPECT_EQ(vue.cellules, 0);

    // A typed delay retimes the following shots: cells only, the rows stay.
    vue.Zero();
    ASSERT_TRUE(t.DeplaceVers(3, 2));
    Edite(t, "4");
    Quitte(t, ToucheTab);
    EXPECT_EQ(vue.structures, 0);
    EXPECT_GT(vue.cellules, 0);
    EXPECT_EQ(vue.Ecart(), "");

    // Nothing changed, nothing told.
    vue.Zero();
    t.ActulaiserAffichage();
    ASSERT_TRUE(t.DeplaceVers(t.Col(), t.Row()));
    EXPECT_EQ(vue.structures + vue.cellules + vue.courantes, 0);
}

TEST_F(ObservateursDocument, TheViewLearnsWhenTheLogicClosesTheEditorAndOnlyThen)
{
    TTabGestTempsTirZent& t = doc.TableTemps();
    ASSERT_TRUE(t.DeplaceVers(6, 3));
    Edite(t, "Bou");
    Miroir vue(t);

    // Another shot retimed while the description is being typed: the
    // editor stays open and the typed text stays in its cell.
    ASSERT_EQ(t.ChangementRetardAbsolu(5, 30.0, true), Succes);
    EXPECT_EQ(vue.courantes, 0);
    EXPECT_TRUE(vue.Ecart().empty()) << vue.Ecart();
    EXPECT_TRUE(t.EditorMode);
    EXPECT_EQ(t.Cellule(6, 3), "Bou");

    // A command that takes the text closes the editor, and says so.
    doc.ValidationSaisies();
    EXPECT_EQ(vue.courantes, 1);
    EXPECT_FALSE(t.EditorMode);
    EXPECT_EQ(vue.Ecart(), "");
    EXPECT_EQ(doc.Modele().GetDescription(2), "Bou");
}

TEST_F(ObservateursDocument, TheOutputGridAndTheSatelliteTablePushTheirChangesToo)
{
    ASSERT_EQ(doc.AjoutSatelite("Nord", 1234, Sate::SoixantaineAucune), Succes);
    TTabGestTirVoieSat& grille = *doc.GrilleAffectation();
    TTableauLigneSatelite& table = doc.TableSortiesSatelite();
    Miroir vueGrille(grille);
    Miroir vueTable(table);

    // The picker opens on shot 2 (channel 11) and takes output 20.
    ASSERT_TRUE(grille.DeplaceVers(2, 3));
    grille.EditorMode = true;
    grille.GetEditText(2, 3);
    ASSERT_TRUE(grille.Selecteur().Visible);
    EXPECT_GT(vueGrille.courantes, 0); // the picker showed
    grille.Selecteur().PlaceCaseCourante(0, 2);
    grille.Selecteur().TableauClick();
    EXPECT_FALSE(grille.Selecteur().Visible);
    EXPECT_EQ(grille.Cellule(2, 3), "20");
    EXPECT_EQ(vueGrille.Ecart(), "");

    // A second satellite, then the first one's tab and its description.
    ASSERT_EQ(doc.AjoutSatelite("Sud", 5678, Sate::SoixantaineAucune), Succes);
    EXPECT_EQ(vueGrille.Ecart(), "");
    doc.TabControlTableauChange(2);
    EXPECT_EQ(vueTable.Ecart(), "");
    EXPECT_EQ(table.Cellule(1, 21), "11");
    ASSERT_TRUE(table.DeplaceVers(2, 5));
    table.EditorMode = true;
    table.GetEditText(2, 5);
    table.SetEditText(2, 5, "Mine");
    // Another tab: the edit is taken first, as the window does.
    doc.ValidationSaisies();
    doc.TabControlTableauChange(3);
    EXPECT_EQ(vueTable.Ecart(), "");
    EXPECT_EQ(doc.Satelites()[0].GetDescriptionSortie(4), "Mine");

    // The satellite goes: its column goes from the view.
    ASSERT_TRUE(doc.SuppressionSatelite("Nord"));
    EXPECT_EQ(vueGrille.Ecart(), "");
    EXPECT_EQ(vueTable.Ecart(), "");
}

TEST(ObservateursGrille, AViewAnsweringWithAChangeIsToldAfterwardsAndARemovedOneNothing)
{
    MessagesScriptes messages;
    SonsScriptes sons;
    Spectacle spectacle;
    TTabGestTempsTirZent table(messages, sons, ',');
    table.SetZentora(&spectacle.Programme);

    // The first view writes a cell in its answer; the second must still see
    // every change, in a later round rather than inside the first one.
    struct Reponse : ObservateurGrille {
        GrilleTexte& g;
        int rounds = 0;
        explicit Reponse(GrilleTexte& grille) : g(grille) {}
        void CellulesChangees(const ZoneCellules&) override
        {
            if (++rounds == 1)
                g.SetCellule(6, 1, "reponse");
        }
        void StructureChangee() override {}
        void CouranteChangee() override {}
    } reponse(table);
    table.AjouteObservateur(reponse);
    Miroir vue(table);
    table.SetCellule(6, 2, "x");
    EXPECT_EQ(reponse.rounds, 2);
    EXPECT_EQ(vue.cellules, 2);
    EXPECT_EQ(vue.Ecart(), "");

    table.RetireObservateur(reponse);
    table.SetCellule(6, 2, "y");
    EXPECT_EQ(reponse.rounds, 2);
    EXPECT_EQ(vue.Ecart(), "");
}
