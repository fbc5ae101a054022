#include "ui/qt/appareils/DialogueAppareil.h"

#include "ui/qt/appareils/DialoguePort.h"
#include "ui/qt/Qt1252.h"

#include <QComboBox>
#include <QDebug>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>

namespace Zent {

DialogueAppareil::DialogueAppareil(Messages& messages, Sons& sons, QWidget* parent)
    : QDialog(parent), Msg(messages), Sonore(sons), LeJournal(new QPlainTextEdit(this)),
      Executeur(std::make_unique<ExecuteurAppareil>())
{
    LeJournal->setReadOnly(true);
    LeJournal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No close box: the dialog's own buttons end it. Not "stay on top": a
    // modal dialog stays above its window anyway, and the boxes its steps
    // show, parented to the main window, must never hide behind it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    LeMinuteur.setTimerType(Qt::PreciseTimer);
    // One tick at a time: a tick comes due while one runs waits for it,
    // never a second one, as a window timer does.
    connect(&LeMinuteur, &QTimer::timeout, this, [this] {
        if (TickEnFile.exchange(true))
            return;
        Poste([this] {
            TickEnFile = false;
            if (Machine)
                Machine->Tick();
        });
    });
}

DialogueAppareil::~DialogueAppareil()
{
    ArreteTravaux();
    Machine.reset();
}

void DialogueAppareil::ArreteTravaux()
{
    if (!Executeur)
        return;
    // A dialog that did not close itself is going because the application
    // quits: nobody is asked anything; the device is let go and what it
    // holds is logged.
    const bool enCours = !Fermeture.exchange(true);
    {
        const std::lock_guard verrou(VerrouAttente);
        Detruit = true;
    }
    SignalAttente.notify_all();
    LeMinuteur.stop();
    if (enCours && Machine)
        Executeur->Poste([this] { Machine->Arret(); });
    Executeur.reset(); // runs what is posted, then joins the worker
}

void DialogueAppareil::MetEnRoute()
{
    Absents = Zent::ControlesAbsents(*this, Machine->NomsControles());
    if (!Absents.isEmpty())
        qCritical().noquote() << metaObject()->className() << "has no widget for" << Absents.join(QStringLiteral(", "));
    Machine->MiseEnRoute();
}

template <typename F>
void DialogueAppareil::SurFenetre(F&& f)
{
    if (QThread::currentThread() == thread())
        f();
    else if (!Detruit) // a window that goes takes nothing more
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
}

void DialogueAppareil::Poste(std::function<void()> travail)
{
    if (Fermeture)
        return;
    Executeur->Poste([this, travail = std::move(travail)] {
        if (Fermeture)
            return; // a stop was taken: nothing runs after it
        travail();
        MontreQuestion();
    });
}

void DialogueAppareil::MontreQuestion()
{
    const std::optional<QuestionAppareil> question = Machine ? Machine->QuestionEnAttente() : std::nullopt;
    if (!question) {
        QuestionMontree = false;
        return;
    }
    if (QuestionMontree)
        return;
    QuestionMontree = true;
    SurFenetre([this, q = *question] {
        if (Fermeture)
            return;
        const Reponse reponse = Msg.Affiche(q.Genre, q.Texte, q.LesBoutons);
        Poste([this, reponse] { Machine->Repond(reponse); });
    });
}

void DialogueAppareil::DemandeArret(std::function<void()> arret)
{
    if (ArretEnQuestion || Fermeture)
        return;
    ArretEnQuestion = true;
    // The question is the machine's, read on the worker; the box is the
    // window's, and the ticks go on while it is open.
    Executeur->Poste([this, arret = std::move(arret)] {
        const std::string question = Machine && !Fermeture ? Machine->QuestionAvantArret() : std::string();
        SurFenetre([this, question, arret] {
            if (question.empty() || Msg.Affiche(GenreMessage::Confirmation, question, Boutons::OuiNon) == Reponse::Oui)
                Poste(arret);
            ArretEnQuestion = false;
        });
    });
}

void DialogueAppareil::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    if (!Montre) {
        Montre = true;
        Active();
    }
}

void DialogueAppareil::AjouteLigne(const std::string& ligne)
{
    if (Detruit) {
        // The window is gone: what the stop says goes to the standard error.
        qInfo().noquote() << VersQt(ligne);
        return;
    }
    SurFenetre([this, t = VersQt(ligne)] {
        LeJournal->appendPlainText(t);
        LeJournal->verticalScrollBar()->setValue(LeJournal->verticalScrollBar()->maximum());
    });
}

void DialogueAppareil::RemplaceDerniereLigne(const std::string& ligne)
{
    SurFenetre([this, t = VersQt(ligne)] {
        QTextCursor c(LeJournal->document()->lastBlock());
        c.select(QTextCursor::BlockUnderCursor);
        c.removeSelectedText();
        LeJournal->appendPlainText(t);
    });
}

void DialogueAppareil::VideJournal()
{
    SurFenetre([this] { LeJournal->clear(); });
}

void DialogueAppareil::Controle(std::string_view nom, const EtatControle& etat)
{
    SurFenetre([this, nom = std::string(nom), etat] {
        if (QWidget* w = WidgetControle(*this, nom))
            AppliqueEtat(*this, *w, etat);
    });
}

void DialogueAppareil::Elements(std::string_view nom, const std::vector<std::string>& elements)
{
    QStringList textes;
    for (const auto& e : elements)
        textes << VersQt(e);
    SurFenetre([this, nom = std::string(nom), textes] {
        if (QWidget* w = WidgetControle(*this, nom))
            RemplitElements(*w, textes);
    });
}

void DialogueAppareil::RemplitElements(QWidget& controle, const QStringList& elements)
{
    if (auto* liste = qobject_cast<QComboBox*>(&controle)) {
        liste->clear();
        liste->addItems(elements);
        liste->setCurrentIndex(-1);
    }
}

void DialogueAppareil::Progression(int minimum, int maximum, int position)
{
    SurFenetre([this, minimum, maximum, position] {
        if (auto* barre = findChild<QProgressBar*>()) {
            barre->setRange(minimum, maximum);
            barre->setValue(position);
        }
    });
}

void DialogueAppareil::Minuterie(bool active, int intervalleMs)
{
    SurFenetre([this, active, intervalleMs] {
        LeMinuteur.setInterval(intervalleMs / Acceleration);
        if (!active)
            LeMinuteur.stop();
        else if (!LeMinuteur.isActive() && !Fermeture)
            LeMinuteur.start();
    });
}

Reponse DialogueAppareil::Message(GenreMessage genre, const std::string& texte, Boutons boutons)
{
    if (QThread::currentThread() == thread())
        return Msg.Affiche(genre, texte, boutons);
    const bool question = boutons != Boutons::Ok && boutons != Boutons::Oui;
    // A box that only tells is shown while the step goes on; a step never
    // waits on the window, so a question asked here (steps ask through
    // the machine) gets its negative answer.
    if (!question && !Detruit)
        SurFenetre([this, genre, texte, boutons] { Msg.Affiche(genre, texte, boutons); });
    return question ? (boutons == Boutons::OkAnnuler ? Reponse::Annuler : Reponse::Non)
                    : boutons == Boutons::Oui ? Reponse::Oui : Reponse::Ok;
}

void DialogueAppareil::Joue(Son son)
{
    SurFenetre([this, son] { Sonore.Joue(son); });
}

void DialogueAppareil::ConfigurePort(TConfPort& selecteur)
{
    const auto montre = [this, &selecteur] {
        DialoguePort dialogue(selecteur, Msg, this);
        dialogue.Montre();
    };
    if (QThread::currentThread() == thread()) {
        montre();
        return;
    }
    // The worker waits while the selector is the window's, unless the
    // window goes meanwhile.
    auto fait = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        this,
        [this, montre, fait] {
            montre();
            {
                const std::lock_guard verrou(VerrouAttente);
                *fait = true;
            }
            SignalAttente.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock verrou(VerrouAttente);
    SignalAttente.wait(verrou, [&] { return *fait || Detruit; });
}

void DialogueAppareil::Ferme()
{
    SurFenetre([this] { Termine(); });
}

void DialogueAppareil::Termine()
{
    if (Fermeture)
        return;
    Fermeture = true;
    LeMinuteur.stop();
    // The closing handler runs after the running step (posted past the
    // closed gate of Poste); the window stays live meanwhile.
    auto attente = std::make_shared<QEventLoop>();
    QPointer<QEventLoop> boucle(attente.get());
    Executeur->Poste([this, boucle] {
        if (Machine)
            Machine->FormClose();
        SurFenetre([boucle] {
            if (boucle)
                boucle->quit();
        });
    });
    attente->exec();
    done(QDialog::Rejected);
}

} // namespace Zent
