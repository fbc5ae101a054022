// The salvo from the editor's dialog and from zentora-cli salvo: the same
// show, the example's.
#include "Application.h"
#include "support/Programmes.h"

#include "files/ChargementFeu.h"
#include "files/EcrivainProgramme.h"
#include "ui/qt/dialogues/DialogueRafale.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

using namespace Zent;
using namespace ZentTest;
using Champ = TGestionRafale::Champ;

// Shots 0..9 a sequence 1.0 s apart, shot 10 manual at 12.0, shots 11..14
// automatic 2.0 s; channels 100 + i, shot 0 on 300.
std::string EcritShow(const QString& chemin)
{
    Spectacle s;
    s.Titre = "Rafale";
    std::vector<TirVoulu> tirs = {{0, true, 0.0}};
    for (int i = 1; i <= 14; ++i)
        tirs.push_back({100 + i, i == 10, i == 10 ? 12.0 : i < 10 ? 1.0 : 2.0});
    Construit(s.Programme, tirs);
    s.Programme.SetNumeroVoie(0, 300);
    EXPECT_TRUE(Fichier::EcritFichierProgramme(chemin.toStdString(), s, ','));
    return chemin.toStdString();
}

TEST_F(Application, TheSalvoDialogAndTheVerbGiveTheSameShow)
{
    const std::string entree = EcritShow(Chemin("rafale.tir"));
    ASSERT_NE(fenetre->OuvreFichier(Chemin("rafale.tir")), nullptr);
    // "Retard voie prioritaire", the verb's default: the shots after keep their delays.
    fenetre->DocumentActif()->Document().RadioGroupPrioriteClick(1);
    ASSERT_TRUE(Va(1, 11)); // shot 10
    bool vu = false;
    QuandModal<DialogueRafale>([&](DialogueRafale& d) {
        vu = true;
        EXPECT_EQ(d.Edit(Champ::PremierTir)->text(), "10");
        EXPECT_EQ(d.Edit(Champ::PremiereVoie)->text(), "110");
        EXPECT_TRUE(d.Manuel()->isChecked());
        EXPECT_TRUE(d.Insertion()->isChecked());
        const auto tape = [&](Champ c, const QString& texte) {
            QLineEdit* e = d.Edit(c);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, texte);
            emit e->editingFinished();
        };
        tape(Champ::NbTirs, "4");
        tape(Champ::PremiereVoie, "40");
        tape(Champ::TempsEntre2Tirs, "1");
        tape(Champ::Acceleration, "0.2"); // the main keyboard's point types the user's comma
        EXPECT_EQ(d.Edit(Champ::Acceleration)->text(), "0,2");
        // The count steps and wraps; back to 4.
        d.Haut(Champ::NbTirs)->click();
        d.Bas(Champ::NbTirs)->click();
        EXPECT_EQ(d.Edit(Champ::NbTirs)->text(), "4");
        d.grab().save(Captures() + "/rafale.png");
        d.accept();
    });
    fenetre->Commande(Action::Rafale)->trigger();
    ASSERT_TRUE(vu);
    CQ52& editeur = fenetre->DocumentActif()->Document().GetSpectacle().Programme;
    EXPECT_EQ(editeur.GetNumeroVoie(11), 41);
    EXPECT_NEAR(editeur.GetRetardAbsolu(13), 14.4, 1e-9);
    EXPECT_TRUE(fenetre->Commande(Action::Annuler)->isEnabled()) << "an undo point first";
    EXPECT_NEAR(editeur.GetRetardAbsolu(14), 16.4, 1e-9) << "the old shot 11, its delay kept";
    EXPECT_EQ(Cellule(1, 12), "41") << "the table shows the salvo";

    const QString sortie = Chemin("rafale-cli.tir");
    const std::string commande = std::string(ZENTORA_CLI) + " salvo " + entree + " -o " + sortie.toStdString() +
                                 " --first 10 --count 4 --manual 12 --channel 40 --interval 1 --accel 0.2";
    ASSERT_EQ(std::system(commande.c_str()), 0) << commande;
    Spectacle lu;
    ASSERT_TRUE(Fichier::ChargeSpectacle(sortie.toStdString(), lu, Francais, ',').Charge);
    ASSERT_EQ(lu.Programme.GetNbTirs(), editeur.GetNbTirs());
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(editeur.GetNbTirs()); ++i) {
        EXPECT_EQ(lu.Programme.GetNumeroVoie(i), editeur.GetNumeroVoie(i)) << i;
        EXPECT_EQ(lu.Programme.GetTypeTir(i), editeur.GetTypeTir(i)) << i;
        EXPECT_NEAR(lu.Programme.GetRetard(i), editeur.GetRetard(i), 1e-9) << i;
    }
    // Cancel: the show unchanged, and no undo step that would undo nothing.
    QuandModal<DialogueRafale>([](DialogueRafale& d) { d.reject(); });
    fenetre->Commande(Action::Rafale)->trigger();
    EXPECT_EQ(editeur.GetNbTirs(), 18u);
}

// One Tab stop per field, none on the arrows; a refused value beeps and
// shows the field's range beside it and in its tool tip.
TEST_F(Application, TheSalvoDialogStopsOncePerFieldAndShowsARefusedFieldsRange)
{
    EcritShow(Chemin("arrets.tir"));
    ASSERT_NE(fenetre->OuvreFichier(Chemin("arrets.tir")), nullptr);
    ASSERT_TRUE(Va(1, 6)); // shot 5, automatic: the offset is hidden
    bool vu = false;
    QuandModal<DialogueRafale>([&](DialogueRafale& d) {
        vu = true;
        d.activateWindow();
        QLineEdit* premier = d.Edit(Champ::PremierTir);
        premier->setFocus();
        // Radio buttons are left out: Qt gives their group one stop of its own.
        int arrets = 0;
        for (QWidget* w = premier->nextInFocusChain(); w != premier && arrets < 50; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&d) && w->isEnabled() && !qobject_cast<QRadioButton*>(w))
                ++arrets;
        // The count, channel and interval (two shots: no acceleration), the
        // check box, OK and Cancel; no arrow.
        EXPECT_EQ(arrets, 6);

        QLineEdit* nombre = d.Edit(Champ::NbTirs);
        nombre->setFocus();
        nombre->selectAll();
        QTest::keyClicks(nombre, "700");
        sons.joues.clear();
        emit nombre->editingFinished();
        EXPECT_EQ(nombre->text(), "2");
        EXPECT_EQ(sons.joues, std::vector<Son>{Son::Avertissement});
        EXPECT_TRUE(d.Plage(Champ::NbTirs)->isVisibleTo(&d));
        EXPECT_EQ(d.Plage(Champ::NbTirs)->text(), QString::fromUtf8("Valeurs admises : 2 .. 595"));
        EXPECT_EQ(nombre->toolTip(), d.Plage(Champ::NbTirs)->text());
        d.grab().save(Captures() + "/rafale-refus.png");
        nombre->selectAll();
        QTest::keyClicks(nombre, "3");
        emit nombre->editingFinished();
        EXPECT_FALSE(d.Plage(Champ::NbTirs)->isVisibleTo(&d)) << "gone once a value is taken";
        d.reject();
    });
    fenetre->Commande(Action::Rafale)->trigger();
    ASSERT_TRUE(vu);
}

// An insertion past the 600 shots: the dialog asks; No keeps it open with
// the show unchanged, Yes writes over the following shots.
TEST_F(Application, TheSalvoDialogAsksBeforeWritingOverWhenTheInsertionDoesNotGoIn)
{
    Spectacle s;
    s.Titre = "Presque plein";
    std::vector<TirVoulu> tirs = {{0, true, 0.0}};
    for (int i = 1; i < 598; ++i)
        tirs.push_back({i % 596, false, 0.1});
    Construit(s.Programme, tirs);
    ASSERT_TRUE(Fichier::EcritFichierProgramme(Chemin("plein.tir").toStdString(), s, ','));
    ASSERT_NE(fenetre->OuvreFichier(Chemin("plein.tir")), nullptr);
    CQ52& programme = fenetre->DocumentActif()->Document().GetSpectacle().Programme;
    ASSERT_TRUE(Va(1, 591)); // shot 590
    for (const Reponse reponse : {Reponse::Non, Reponse::Oui}) {
        messages.affiches.clear();
        messages.reponses = {reponse};
        bool ouvert = false;
        QuandModal<DialogueRafale>([&](DialogueRafale& d) {
            QLineEdit* nombre = d.Edit(Champ::NbTirs);
            nombre->setFocus();
            nombre->selectAll();
            QTest::keyClicks(nombre, "5");
            QLineEdit* voie = d.Edit(Champ::PremiereVoie);
            voie->setFocus();
            voie->selectAll();
            QTest::keyClicks(voie, "200");
            d.accept();
            ouvert = d.isVisible();
            if (ouvert)
                d.reject();
        });
        fenetre->Commande(Action::Rafale)->trigger();
        ASSERT_EQ(messages.affiches.size(), 1u);
        EXPECT_NE(messages.Dernier().find("Seuls 2 des 4 tirs"), std::string::npos) << messages.Dernier();
        EXPECT_EQ(programme.GetNbTirs(), 598u);
        EXPECT_EQ(ouvert, reponse == Reponse::Non) << "No leaves the dialog open";
        EXPECT_EQ(programme.GetNumeroVoie(591), reponse == Reponse::Non ? 591 : 201) << "Yes writes over shot 591";
    }
}

// A value being typed stays and is taken when another field's arrows are
// clicked: the arrows take no focus, so the text shown is the text applied.
TEST_F(Application, TheSalvoDialogKeepsAndTakesATextTypedBeforeAnotherFieldsArrows)
{
    EcritShow(Chemin("rafale.tir"));
    ASSERT_NE(fenetre->OuvreFichier(Chemin("rafale.tir")), nullptr);
    ASSERT_TRUE(Va(1, 11)); // shot 10, manual at 12.0
    bool vu = false;
    QuandModal<DialogueRafale>([&](DialogueRafale& d) {
        vu = true;
        QLineEdit* intervalle = d.Edit(Champ::TempsEntre2Tirs);
        intervalle->setFocus();
        intervalle->selectAll();
        QTest::keyClicks(intervalle, "2");
        d.Haut(Champ::NbTirs)->click();
        EXPECT_EQ(d.Edit(Champ::NbTirs)->text(), "3");
        EXPECT_EQ(intervalle->text(), "2");
        d.accept();
    });
    fenetre->Commande(Action::Rafale)->trigger();
    ASSERT_TRUE(vu);
    CQ52& programme = fenetre->DocumentActif()->Document().GetSpectacle().Programme;
    EXPECT_NEAR(programme.GetRetard(11), 2.0, 1e-9);
    EXPECT_NEAR(programme.GetRetard(12), 2.0, 1e-9);
}

} // namespace
