#include "ui/qt/DialogueAppareil.h"

#include "ui/qt/DialoguePort.h"
#include "ui/qt/Qt1252.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    LeJournal->setObjectName(QStringLiteral("EditStatus"));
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
        Executeur->Poste([this] {
            TickEnFile = false;
            if (!Fermeture && Machine)
                Machine->Tick();
        });
    });
}

DialogueAppareil::~DialogueAppareil() { ArreteTravaux(); }

void DialogueAppareil::ArreteTravaux()
{
    Fermeture = true;
    Detruit = true;
    LeMinuteur.stop();
    Executeur.reset(); // the running step ends; its calls to this window are dropped
}

template <typename F>
void DialogueAppareil::SurFenetre(F&& f)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
}

void DialogueAppareil::Poste(std::function<void()> travail)
{
    if (!Fermeture)
        Executeur->Poste(std::move(travail));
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

void DialogueAppareil::Controle(IdControle id, const EtatControle& etat)
{
    SurFenetre([this, id, etat] {
        if (id == IdControle::Fenetre) {
            setWindowTitle(VersQt(etat.Texte));
            return;
        }
        QWidget* w = id == IdControle::EditStatus ? LeJournal : Widgets.count(id) ? Widgets[id] : nullptr;
        if (!w)
            return;
        w->setVisible(etat.Visible);
        w->setEnabled(etat.Actif);
        w->setToolTip(VersQt(etat.Aide));
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(VersQt(etat.Texte));
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(VersQt(etat.Texte));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(VersQt(etat.Texte));
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text() != VersQt(etat.Texte))
            e->setText(VersQt(etat.Texte));
        ApresControle(id, etat);
    });
}

void DialogueAppareil::Elements(IdControle id, const std::vector<std::string>& elements)
{
    QStringList textes;
    for (const auto& e : elements)
        textes << VersQt(e);
    SurFenetre([this, id, textes] { RemplitElements(id, textes); });
}

void DialogueAppareil::Progression(int minimum, int maximum, int position)
{
    SurFenetre([this, minimum, maximum, position] {
        if (auto* barre = qobject_cast<QProgressBar*>(Widgets.count(IdControle::ProgressionBar) ? Widgets[IdControle::ProgressionBar] : nullptr)) {
            barre->setRange(minimum, maximum);
            barre->setValue(position);
        }
    });
}

void DialogueAppareil::Minuterie(bool active, int intervalleMs)
{
    SurFenetre([this, active, intervalleMs] {
        LeMinuteur.setInterval(intervalleMs);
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
    // The step waits here while the box is shown on the window's thread.
    Reponse reponse = boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok;
    if (Detruit)
        return reponse; // the window is going: nobody can answer
    QMetaObject::invokeMethod(
        this, [&] { reponse = Msg.Affiche(genre, texte, boutons); }, Qt::BlockingQueuedConnection);
    return reponse;
}

void DialogueAppareil::Joue(Son son)
{
    SurFenetre([this, son] { Sonore.Joue(son); });
}

void DialogueAppareil::ConfigurePort(TConfPort& selecteur)
{
    // The worker waits while the selector is the window's.
    const auto montre = [this, &selecteur] {
        DialoguePort dialogue(selecteur, Msg, this);
        dialogue.Montre();
    };
    if (QThread::currentThread() == thread())
        montre();
    else if (!Detruit)
        QMetaObject::invokeMethod(this, montre, Qt::BlockingQueuedConnection);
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
    // The closing handler runs after the running step; the window stays
    // live meanwhile (a step may still show a box).
    QEventLoop attente;
    Executeur->Poste([this, &attente] {
        if (Machine)
            FermetureLogique();
        QMetaObject::invokeMethod(&attente, &QEventLoop::quit, Qt::QueuedConnection);
    });
    attente.exec();
    done(QDialog::Rejected);
}

} // namespace Zent
