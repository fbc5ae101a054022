// How a running device dialog stops: Cancel, Quit, Escape and the window's
// close ask first when the machine has a question, the steps going on
// meanwhile; quitting the application asks nothing; no step runs after the
// stop and the worker is joined. Simulated devices on a fake clock.
#include "Application.h"
#include "support/ConsoleFactice.h"
#include "support/SateliteFactice.h"

#include "ui/qt/appareils/DialogueMotPasse.h"
#include "ui/qt/appareils/DialogueTableSatelite.h"
#include "ui/qt/appareils/DialogueTransfert.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <atomic>

namespace {

using namespace Zent;
using namespace ZentTest;

// Runs `action` on the window's thread once `condition` holds.
void Quand(std::function<bool()> condition, std::function<void()> action, int essais = 1000)
{
    QTimer::singleShot(10, [=] {
        if (condition())
            action();
        else if (essais > 0)
            Quand(condition, action, essais - 1);
    });
}

// Boxes that stay open a while (the window's events go on meanwhile), then
// answer from the script.
class MessagesLents : public MessagesScriptes {
public:
    int attente = 300;
    std::function<void()> avant, pendant;
    Reponse Affiche(GenreMessage genre, const std::string& texte, Boutons boutons) override
    {
        if (avant)
            avant();
        QTest::qWait(attente);
        if (pendant)
            pendant();
        return MessagesScriptes::Affiche(genre, texte, boutons);
    }
};

// What a test machine did, read from the test's thread.
struct Traces {
    std::atomic<int> ticks{0}, ticksApresArret{0}, arretsSansQuestion{0}, fermetures{0}, reponses{0};
    std::atomic<bool> arrete{false}, oui{false};
    int etapeQuestion = 3; // the step that asks; 0: none
    int etapeBoite = 0;    // the step that shows a box that only tells; 0: none
};

// A machine that ticks every 50 ms, asks at one step, and has a question
// before any stop once it runs.
class MachineEssai : public MachineAppareil {
public:
    MachineEssai(VueAppareil& vue, Traces& traces) : MachineAppareil(vue), T_(traces) {}
    std::vector<std::string_view> NomsControles() const override { return {}; }
    void Demarre()
    {
        EtapeCourante = 1;
        SetIntervalle(50);
        Minuterie(true);
    }
    void Annule()
    {
        Minuterie(false);
        T_.arrete = true;
        Vue.Ferme();
    }
    std::string QuestionAvantArret() const override { return EtapeCourante > 0 ? "Stop the device?" : ""; }
    void FormClose() override
    {
        Minuterie(false);
        ++T_.fermetures;
    }

protected:
    void Pas() override
    {
        if (T_.arrete)
            ++T_.ticksApresArret;
        ++T_.ticks;
        if (EtapeCourante == T_.etapeBoite)
            Vue.Message(GenreMessage::Erreur, "Told", Boutons::Ok);
        if (EtapeCourante++ == T_.etapeQuestion)
            PoseQuestion(GenreMessage::Avertissement, "Go on?", Boutons::OuiNon, [this](Reponse r) {
                T_.oui = r == Reponse::Oui;
                ++T_.reponses;
                Minuterie(true);
            });
    }
    void Traite(const EvenementAppareil&) override {}
    void ArretSansQuestion() override
    {
        T_.arrete = true;
        ++T_.arretsSansQuestion;
        Ligne("device let go");
    }

private:
    Traces& T_;
};

class DialogueEssai : public DialogueAppareil {
public:
    DialogueEssai(Messages& messages, Sons& sons, Traces& traces)
        : DialogueAppareil(messages, sons, nullptr), Annulation(new QPushButton(QStringLiteral("Cancel"), this))
    {
        M = &Installe(std::make_unique<MachineEssai>(*this, traces));
        connect(Annulation, &QPushButton::clicked, this, [this] { DemandeArret([this] { M->Annule(); }); });
    }
    void Demarre()
    {
        Poste([this] { M->Demarre(); });
    }
    QPushButton* Annulation;

protected:
    void Active() override {}
    void Annule() override { Annulation->click(); }

private:
    MachineEssai* M;
};

TEST(ArretAppareil, AStepsQuestionWaitsOutsideTheWorkerAndTheStopAsksWhileTheStepsGoOn)
{
    Traces t;
    MessagesLents messages;
    SonsScriptes sons;
    DialogueEssai d(messages, sons, t);
    d.show();
    bool reposPendant = false;
    int ticksAvant = 0, ticksApres = 0;
    messages.pendant = [&] {
        reposPendant = d.AuRepos();
        ticksApres = t.ticks;
    };
    messages.reponses = {Reponse::Oui};
    d.Demarre();
    ASSERT_TRUE(AttendLongtemps([&] { return t.reponses == 1; }, 30));
    ASSERT_EQ(messages.affiches.size(), 1u);
    EXPECT_EQ(messages.affiches[0].texte, "Go on?");
    EXPECT_TRUE(reposPendant) << "the worker is free while the box is open";
    EXPECT_EQ(ticksApres, 3) << "no tick while a step's question waits";
    EXPECT_TRUE(t.oui);

    // Cancel, Escape and the window's close ask; a no lets the steps go on,
    // and they went on while the box was open.
    const std::vector<std::function<void()>> arrets = {[&] { d.Annulation->click(); },
                                                       [&] { QTest::keyClick(&d, Qt::Key_Escape); },
                                                       [&] { d.close(); }};
    for (std::size_t i = 0; i < arrets.size(); ++i) {
        SCOPED_TRACE(i);
        messages.reponses = {Reponse::Non};
        ticksAvant = t.ticks;
        arrets[i]();
        ASSERT_TRUE(AttendLongtemps([&] { return messages.affiches.size() == 2 + i; }, 30));
        EXPECT_EQ(messages.affiches.back().texte, "Stop the device?");
        EXPECT_EQ(messages.affiches.back().boutons, Boutons::OuiNon);
        EXPECT_GT(ticksApres, ticksAvant + 2) << "the steps run while the stop question is open";
        QTest::qWait(120);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(t.arrete);
    }
    messages.reponses = {Reponse::Oui};
    QTest::keyClick(&d, Qt::Key_Escape);
    ASSERT_TRUE(AttendLongtemps([&] { return !d.isVisible(); }, 30));
    EXPECT_TRUE(t.arrete);
    QTest::qWait(200);
    EXPECT_EQ(t.ticksApresArret, 0) << "no step after the stop";
    EXPECT_EQ(t.fermetures, 1);
    EXPECT_EQ(t.arretsSansQuestion, 0);
    EXPECT_TRUE(d.AuRepos());
}

// A box that only tells, raised by a step, never holds the worker.
TEST(ArretAppareil, ABoxFromAStepLetsTheStepsGoOn)
{
    Traces t;
    t.etapeQuestion = 0;
    t.etapeBoite = 2;
    MessagesLents messages;
    SonsScriptes sons;
    DialogueEssai d(messages, sons, t);
    d.show();
    int ticksAvant = 0, ticksApres = 0;
    messages.avant = [&] { ticksAvant = t.ticks; };
    messages.pendant = [&] { ticksApres = t.ticks; };
    d.Demarre();
    ASSERT_TRUE(AttendLongtemps([&] { return ticksApres > 0; }, 30));
    ASSERT_EQ(messages.affiches.size(), 1u);
    EXPECT_EQ(messages.affiches[0].texte, "Told");
    EXPECT_GT(ticksApres, ticksAvant + 2) << "the steps ran while the box was open";
    messages.reponses = {Reponse::Oui};
    d.Annulation->click();
    ASSERT_TRUE(AttendLongtemps([&] { return !d.isVisible(); }, 30));
}

// The last act of its process: the application's quit ends every event loop.
TEST(ArretAppareil, QuittingTheApplicationStopsWithoutAsking)
{
    Traces t;
    t.etapeQuestion = 0;
    MessagesScriptes messages;
    SonsScriptes sons;
    {
        DialogueEssai d(messages, sons, t);
        QTimer::singleShot(0, [&] { d.Demarre(); });
        Quand([&] { return t.ticks >= 3; }, [] { QCoreApplication::exit(0); });
        d.exec();
    }
    EXPECT_TRUE(messages.affiches.empty()) << "quitting asks nothing";
    EXPECT_EQ(t.arretsSansQuestion, 1);
    EXPECT_EQ(t.ticksApresArret, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A port that counts what goes through it, calls `declencheur` at its
// `seuil`-th write, and counts what is done with it once closed.
class PortGuette : public PortSerie {
public:
    PortGuette(PortSerie& cible, long seuil, std::function<void()> declencheur)
        : Cible(cible), Seuil(seuil), Declencheur(std::move(declencheur))
    {
    }
    std::atomic<long> ecritures{0}, apresFermeture{0};
    std::atomic<bool> ferme{false};
    int Ouvre(const std::string& chemin) override
    {
        if (ferme)
            ++apresFermeture;
        return Cible.Ouvre(chemin);
    }
    int Ferme(bool restaure) override
    {
        ferme = true;
        return Cible.Ferme(restaure);
    }
    bool Ouvert() const override { return Cible.Ouvert(); }
    int SetVitesse(int baud) override { return Cible.SetVitesse(baud); }
    int Purge() override { return Cible.Purge(); }
    int Ecrit(const std::uint8_t* o, std::size_t n, int d) override
    {
        if (ferme)
            ++apresFermeture;
        if (++ecritures == Seuil && Declencheur)
            Declencheur();
        return Cible.Ecrit(o, n, d);
    }
    Lecture Lit(std::uint8_t& o, int d, int& e) override { return Cible.Lit(o, d, e); }

private:
    PortSerie& Cible;
    long Seuil;
    std::function<void()> Declencheur;
};

// A device dialog over an in-process device on the fake clock, its timer
// fifty times faster; `declencheur` runs on the window's thread at the
// port's `seuil`-th write.
template <typename Dialogue>
struct BancQt {
    HorlogeFactice horloge;
    SourcePontFictive source;
    MessagesScriptes messages;
    SonsScriptes sons;
    PortGuette* port = nullptr;
    PortSerie* appareil = nullptr; // the device, on `horloge`, set before the dialog makes its link
    std::unique_ptr<Dialogue> dialogue;

    BancQt(long seuil, std::function<void(Dialogue&)> declencheur)
    {
        const AccesPorts acces{source, horloge, [this, seuil, declencheur] {
                                   auto p = std::make_unique<PortGuette>(*appareil, seuil, [this, declencheur] {
                                       QMetaObject::invokeMethod(
                                           dialogue.get(), [this, declencheur] { declencheur(*dialogue); }, Qt::QueuedConnection);
                                   });
                                   port = p.get();
                                   return p;
                               }};
        dialogue = std::make_unique<Dialogue>(messages, sons, source, nullptr, &acces);
        dialogue->AccelereMinuterie(50);
    }
};

std::size_t Erreurs(const MessagesScriptes& m)
{
    return static_cast<std::size_t>(
        std::count_if(m.affiches.begin(), m.affiches.end(), [](const auto& a) { return a.genre == GenreMessage::Erreur; }));
}

// The table write started: the satellite picked, Writing lines pressed.
void LanceTable(DialogueTableSatelite& d, Sate::TypeListeSatelites& liste)
{
    d.Logique().SetListeSatelites(&liste);
    d.show();
    // Long limits: a loaded machine under the sanitizers is slow to get there.
    ASSERT_TRUE(AttendLongtemps([&] { return d.Liste()->count() == 1 && d.AuRepos(); }, 60));
    d.Liste()->setCurrentIndex(0);
    emit d.Liste()->activated(0);
    ASSERT_TRUE(AttendLongtemps([&] { return d.BoutonEcriture()->isEnabled(); }, 60));
    d.BoutonEcriture()->click();
}

// Quit and Escape at each step of a running table write: the dialog closes
// after the running step, the satellite is let go, no step runs after the
// stop (no false transmission error), nothing is left waiting.
TEST(ArretAppareil, QuitOrEscapeAtEachStepOfATableWrite)
{
    long total = 0;
    {
        BancQt<DialogueTableSatelite> b(-1, {});
        SateliteFactice satelite(b.horloge);
        b.appareil = &satelite;
        Sate::TypeListeSatelites liste;
        liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000123u, 1));
        ASSERT_NO_FATAL_FAILURE(LanceTable(*b.dialogue, liste));
        ASSERT_TRUE(AttendLongtemps([&] { return b.dialogue->Journal()->toPlainText().contains("Enregistrer une autre table de voies"); }, 60));
        ASSERT_TRUE(AttendLongtemps([&] { return b.dialogue->AuRepos(); }, 60));
        total = b.port->ecritures;
        b.dialogue.reset(); // before its device
    }
    ASSERT_GT(total, 60);
    std::vector<long> seuils;
    for (long n = 1; n <= 12; ++n)
        seuils.push_back(n); // connection, identity, versions, speed, programming mode, first words
    for (long n = 20; n < total; n += 15)
        seuils.push_back(n);
    seuils.push_back(total - 2);
    for (const bool echap : {false, true})
        for (const long seuil : seuils) {
            SCOPED_TRACE((echap ? "Escape at write " : "Quit at write ") + std::to_string(seuil));
            BancQt<DialogueTableSatelite> b(seuil, [echap](DialogueTableSatelite& d) {
                if (echap)
                    QTest::keyClick(&d, Qt::Key_Escape);
                else
                    d.BoutonQuitter()->click();
            });
            SateliteFactice satelite(b.horloge);
            b.appareil = &satelite;
            Sate::TypeListeSatelites liste;
            liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000123u, 1));
            ASSERT_NO_FATAL_FAILURE(LanceTable(*b.dialogue, liste));
            ASSERT_TRUE(AttendLongtemps([&] { return !b.dialogue->isVisible() && b.dialogue->AuRepos(); }, 60));
            const long apresFermeture = b.port->ecritures;
            QTest::qWait(30);
            EXPECT_EQ(b.port->ecritures, apresFermeture) << "no step after the stop";
            EXPECT_EQ(Erreurs(b.messages), 0u);
            EXPECT_FALSE(b.dialogue->Journal()->toPlainText().contains("Erreur de transmission"));
            EXPECT_FALSE(satelite.ModeProgrammation) << "the satellite was let go";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            b.dialogue.reset(); // before its device
        }
}

// Quitting the application while a device dialog runs: no box, the device
// let go and its port closed, nothing done with the port afterwards. Each
// is the last act of its process.
TEST(ArretAppareil, QuittingTheApplicationDuringAnUpload)
{
    CQ52 programme;
    PortGuette* port = nullptr;
    {
        BancQt<DialogueTransfert> b(6, [](DialogueTransfert&) { QCoreApplication::exit(0); });
        ConsoleFactice console(b.horloge);
        b.appareil = &console;
        b.dialogue->Logique().SetModeTransfert(ModeEnvoiProgramme);
        b.dialogue->Logique().SetConsole(&programme);
        b.dialogue->Logique().SetNumSerieEnregistre(0); // a question would be pending if it got that far
        Quand([&] { return b.dialogue->BoutonConnexion()->isEnabled(); }, [&] { b.dialogue->BoutonConnexion()->click(); });
        b.dialogue->exec();
        port = b.port;
        ASSERT_NE(port, nullptr);
        EXPECT_GE(port->ecritures, 6);
        b.dialogue.reset();
        port = nullptr; // gone with the dialog's link
        EXPECT_TRUE(b.messages.affiches.empty());
        EXPECT_FALSE(console.ouvert);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(ArretAppareil, QuittingTheApplicationDuringAPasswordWrite)
{
    BancQt<DialogueMotPasse> b(3, [](DialogueMotPasse&) { QCoreApplication::exit(0); });
    ConsoleFactice console(b.horloge);
    b.appareil = &console;
    b.dialogue->Logique().SetNumeroPort(b.source.Registre().NumeroDe("/dev/ttyFICTIF0"));
    QTimer::singleShot(0, [&] {
        b.dialogue->Saisie1()->setText("0735");
        b.dialogue->Saisie2()->setText("0735");
        b.dialogue->BoutonProgrammer()->click();
    });
    b.dialogue->exec();
    ASSERT_NE(b.port, nullptr);
    b.dialogue.reset();
    EXPECT_TRUE(b.messages.affiches.empty());
    EXPECT_FALSE(console.ouvert);
}

TEST(ArretAppareil, QuittingTheApplicationDuringATableWrite)
{
    BancQt<DialogueTableSatelite> b(30, [](DialogueTableSatelite&) { QCoreApplication::exit(0); });
    SateliteFactice satelite(b.horloge);
    b.appareil = &satelite;
    Sate::TypeListeSatelites liste;
    liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000123u, 1));
    // Started before its modal loop, as the other table tests do; the quit
    // comes after the 30th write, inside the loop.
    ASSERT_NO_FATAL_FAILURE(LanceTable(*b.dialogue, liste));
    b.dialogue->exec();
    ASSERT_NE(b.port, nullptr);
    b.dialogue.reset();
    EXPECT_TRUE(b.messages.affiches.empty());
    EXPECT_FALSE(satelite.ouvert);
    EXPECT_FALSE(satelite.ModeProgrammation);
    const int mots = [&] {
        int n = 0;
        for (std::size_t s = 0; s < 60; ++s)
            n += satelite.Mot(135 + 2 * s) != 0;
        return n;
    }();
    EXPECT_LT(mots, 60) << "stopped in the middle";
}

} // namespace
