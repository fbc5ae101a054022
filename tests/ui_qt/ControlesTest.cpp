// The device dialogs find their widgets by the names their machines give
// the controls: each dialog has every one, a missing one is named, and
// what a machine shows while it is built reaches the widgets at its start.
#include "Application.h"
#include "support/ConsoleFactice.h"

#include "ui/qt/appareils/DialogueListeRecherche.h"
#include "ui/qt/appareils/DialogueMotPasse.h"
#include "ui/qt/appareils/DialogueTableSatelite.h"
#include "ui/qt/appareils/DialogueTransfert.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using namespace Zent;
using namespace ZentTest;

// The text of the label whose buddy `entree` is.
QString LibelleDe(QWidget& fenetre, QWidget* entree)
{
    // Returns the text of the first QLabel child whose buddy is the given widget; when none
    // matches, a fixed marker text is returned so a failed check prints something readable.
    for (QLabel* l : fenetre.findChildren<QLabel*>())
        if (l->buddy() == entree)
            return l->text();
    return QStringLiteral("(no label)");
}

// Built, never shown: every control named has its widget, and the first
// texts, states and lines are already on them.
TEST(ControlesAppareilQt, EachDialogHasEveryControlItsMachineNamesAndShowsItsFirstTextsOnceBuilt)
{
    // These services are shared by all four dialogs below. No dialog is ever shown, so every check
    // reads only what construction left on the widgets.
    MessagesScriptes messages;
    SonsScriptes sons;
    DialoguesScriptes fichiers;
    SourcePontFictive source;
    {
        // Each block builds its dialog in its own scope, so it is destroyed before the next one is
        // built, and SCOPED_TRACE labels the block's failures.
        SCOPED_TRACE("transfer");
        DialogueTransfert d(messages, sons, source);
        // An empty list means every control name the machine declares found a widget.
        EXPECT_EQ(d.ControlesAbsents(), QStringList());
        EXPECT_EQ(d.windowTitle(), "Programmation de l'appareil Zentora");
        EXPECT_EQ(d.BoutonConnexion()->text(), "&Connecter");
        EXPECT_TRUE(d.Journal()->toPlainText().contains("Appuyez sur \"Connecter\" pour lancer le transfert."));
        EXPECT_TRUE(d.Barre()->isHidden());
        // No event loop has run yet, so an active timer proves that the machine started it during
        // construction.
        EXPECT_TRUE(d.Minuteur()->isActive()) << "the machine's timer, started while it was built";
    }
    {
        SCOPED_TRACE("password");
        DialogueMotPasse d(messages, sons, source);
        EXPECT_EQ(d.ControlesAbsents(), QStringList());
        EXPECT_EQ(d.windowTitle(), "Nouveau mot de passe");
        EXPECT_EQ(d.Statut()->text(), "Vous devez saisir le mot de passe");
        EXPECT_EQ(LibelleDe(d, d.Saisie1()), "Mot de passe d'autorisation de tir : ");
        EXPECT_EQ(LibelleDe(d, d.Saisie2()), QString::fromUtf8("Vérification du mot de passe : "));
        // The label carries the machine's caption while the entry stays empty: the label and the
        // entry take different texts.
        EXPECT_EQ(d.Saisie1()->text(), "") << "a label is not the entry's text";
    }
    {
        SCOPED_TRACE("channel table");
        DialogueTableSatelite d(messages, sons, source);
        EXPECT_EQ(d.ControlesAbsents(), QStringList());
        EXPECT_EQ(d.windowTitle(), "Programmation de la table des voies du satellite");
        EXPECT_FALSE(d.BoutonEcriture()->isEnabled());
        EXPECT_FALSE(d.Journal()->toPlainText().isEmpty());
        EXPECT_TRUE(d.Minuteur()->isActive());
    }
    {
        SCOPED_TRACE("search list");
        DialogueListeRecherche d(messages, sons, fichiers, source);
        EXPECT_EQ(d.ControlesAbsents(), QStringList());
        EXPECT_EQ(d.windowTitle(), "Gestion de la liste des satellites");
        EXPECT_EQ(LibelleDe(d, d.Saisie()), "Zone de Saisie :");
        EXPECT_EQ(d.Saisie()->text(), "");
        // The ButtonSuprNumSerie button starts disabled, which the machine has already set before
        // anything is shown.
        EXPECT_FALSE(d.Bouton(TGestionListeSatelites::IdControle::ButtonSuprNumSerie)->isEnabled());
    }
}

// A machine that names a control its dialog lacks, and shows things while
// it is built.
class MachineNommee : public MachineAppareil {
public:
    // Nombre has no entry in NomsDesControles, which holds four names.
    enum class IdControle { Fenetre, Present, Entree, Absent, Nombre };
    // Fenetre names the dialog itself. Absent names a control that DialogueNomme gives to no
    // widget, which is what ControlesAbsents must report.
    static constexpr std::array<NomDeControle<IdControle>, 4> NomsDesControles{{
        {IdControle::Fenetre, "DialogueNomme"},
        {IdControle::Present, "Present"},
        {IdControle::Entree, "Entree"},
        {IdControle::Absent, "Absent"},
    }};
    // NomsControles supplies the names that ControlesAbsents is checked against in the tests
    // below.
    friend constexpr std::string_view NomControle(IdControle id) { return NomDansTable(NomsDesControles, id); }
    std::vector<std::string_view> NomsControles() const override { return NomsDeTable(NomsDesControles); }

    // These states and the log line are set inside make_unique, before Installe receives the
    // machine; the test below checks that they still reach the widgets.
    explicit MachineNommee(VueAppareil& vue) : MachineAppareil(vue)
    {
        Controle(IdControle::Fenetre, [](EtatControle& e) { e.Texte = "Titre"; });
        Controle(IdControle::Present, [](EtatControle& e) {
            e.Texte = "Premier";
            e.Actif = false;
        });
        Controle(IdControle::Entree, [](EtatControle& e) {
            e.Texte = "Libelle";
            e.Saisie = "1234";
        });
        // Absent gets a text too, though no widget ever carries its name.
        Controle(IdControle::Absent, [](EtatControle& e) { e.Texte = "Perdu"; });
        Ligne("Premiere ligne");
    }
    void FormClose() override {}

protected:
    // The machine has no steps, events or stop of its own: only its construction matters here.
    void Pas() override {}
    void Traite(const EvenementAppareil&) override {}
    void ArretSansQuestion() override {}
};

// nommeAvant chooses the order: true names the widgets and then installs the machine, false
// installs it before any widget is named.
class DialogueNomme : public DialogueAppareil {
public:
    DialogueNomme(Messages& messages, Sons& sons, bool nommeAvant)
        : DialogueAppareil(messages, sons, nullptr), Bouton(new QPushButton(this)), Entree(new QLineEdit(this)),
          Libelle(new QLabel(this))
    {
        // The label is the entry's buddy. Per the checks below, the control's Texte lands on this
        // label and its Saisie lands on the line edit.
        Libelle->setBuddy(Entree);
        if (!nommeAvant)
            Installe(std::make_unique<MachineNommee>(*this));
        // The dialog takes the Fenetre id, so the machine's Fenetre text becomes the window title;
        // Libelle is never named and is reached only through its buddy.
        Nomme(this, MachineNommee::IdControle::Fenetre);
        Nomme(Bouton, MachineNommee::IdControle::Present);
        Nomme(Entree, MachineNommee::IdControle::Entree);
        if (nommeAvant)
            Installe(std::make_unique<MachineNommee>(*this));
    }
    QPushButton* Bouton;
    QLineEdit* Entree;
    QLabel* Libelle;

protected:
    void Active() override {}
    void Annule() override {}
};

TEST(ControlesAppareilQt, TheStartNamesMissingWidgetsAndWhatTheMachineShowedWhileBuiltReachesTheWidgets)
{
    MessagesScriptes messages;
    SonsScriptes sons;
    DialogueNomme d(messages, sons, true);
    // Three of the four ids were named, so only Absent is missing.
    EXPECT_EQ(d.ControlesAbsents(), QStringList{"Absent"});
    EXPECT_EQ(d.windowTitle(), "Titre");
    EXPECT_EQ(d.Bouton->text(), "Premier");
    EXPECT_FALSE(d.Bouton->isEnabled());
    EXPECT_EQ(d.Entree->text(), "1234") << "an entry's text";
    EXPECT_EQ(d.Libelle->text(), "Libelle") << "and its label, apart";
    // The journal holds just the line written in the machine's constructor.
    EXPECT_EQ(d.Journal()->toPlainText(), "Premiere ligne");

    // Installed before its widgets have their names: the check says so.
    DialogueNomme tot(messages, sons, false);
    // All four names are reported, in the table's order, because no name had been given when the
    // machine was installed.
    EXPECT_EQ(tot.ControlesAbsents(), (QStringList{"DialogueNomme", "Present", "Entree", "Absent"}));
}

} // namespace
