#include "ui/qt/QtDialogue.h"

#include "ui/qt/Qt1252.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

namespace Zent {

namespace {

using ChaineFocus = std::vector<QPointer<QWidget>>;

ChaineFocus ChaineDe(QWidget* w)
{
    ChaineFocus chaine;
    for (; w; w = w->parentWidget())
        chaine.push_back(w);
    return chaine;
}

unsigned Boites = 0;

// Gives the focus to the first widget of the chain that can take it, in
// its document window made active; the widget, or none.
QWidget* RendFocus(const ChaineFocus& chaine)
{
    for (const QPointer<QWidget>& w : chaine) {
        if (!w || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (auto* sous = qobject_cast<QMdiSubWindow*>(p)) {
                if (QMdiArea* zone = sous->mdiArea(); zone && zone->activeSubWindow() != sous)
                    zone->setActiveSubWindow(sous);
                break;
            }
        }
        w->setFocus(Qt::OtherFocusReason);
        return w;
    }
    return nullptr;
}

// Gives the focus back once more when the window manager activates the
// window again; Qt would otherwise restore its own idea of the focus. One
// at a time: the latest box wins.
class RetourActivation : public QObject {
public:
    RetourActivation(QWidget* fenetre, ChaineFocus chaine) : QObject(fenetre), Chaine(std::move(chaine))
    {
        fenetre->installEventFilter(this);
    }
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::WindowActivate && objet == parent()) {
            RendFocus(Chaine);
            deleteLater();
        }
        return false;
    }

private:
    ChaineFocus Chaine;
};

QPointer<RetourActivation> RetourEnAttente;

void RendFocusDurable(const ChaineFocus& chaine)
{
    QWidget* w = RendFocus(chaine);
    if (RetourEnAttente)
        delete RetourEnAttente.data();
    if (w && !w->window()->isActiveWindow())
        RetourEnAttente = new RetourActivation(w->window(), chaine);
}

// Every modal dialog, from its showing to its hiding.
class SuiviBoites : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const auto type = evenement->type();
        if (type != QEvent::Show && type != QEvent::Hide)
            return false;
        auto* boite = qobject_cast<QDialog*>(objet);
        if (!boite || !boite->isWindow())
            return false;
        if (type == QEvent::Show && boite->isModal()) {
            ++Boites;
            Ouvertes.emplace_back(boite, ChaineDe(QApplication::focusWidget()));
        } else if (type == QEvent::Hide) {
            for (auto i = Ouvertes.begin(); i != Ouvertes.end(); ++i) {
                if (i->first != boite)
                    continue;
                const ChaineFocus chaine = std::move(i->second);
                Ouvertes.erase(i);
                RendFocusDurable(chaine);
                break;
            }
        }
        return false;
    }

private:
    std::vector<std::pair<QPointer<QDialog>, ChaineFocus>> Ouvertes;
};

} // namespace

GardeFocus::GardeFocus() : Chaine(ChaineDe(QApplication::focusWidget())) {}

GardeFocus::GardeFocus(QWidget* champ) : Chaine(ChaineDe(champ)), SiBoite(true), BoitesAvant(Boites) {}

GardeFocus::~GardeFocus()
{
    // The caret goes back where it was, in the same show: closing a box must
    // not leave another document active with its fields taking the keys.
    if (!SiBoite || Boites != BoitesAvant)
        RendFocusDurable(Chaine);
}

void SuitLesBoites()
{
    static SuiviBoites* suivi = nullptr;
    if (!suivi && qApp) {
        suivi = new SuiviBoites(qApp);
        qApp->installEventFilter(suivi);
    }
}

unsigned NombreBoites() { return Boites; }

Reponse QtMessages::Affiche(GenreMessage genre, const std::string& texte, Boutons boutons)
{
    QMessageBox::Icon icone = QMessageBox::Information;
    switch (genre) {
    case GenreMessage::Erreur: icone = QMessageBox::Critical; break;
    case GenreMessage::Avertissement: icone = QMessageBox::Warning; break;
    case GenreMessage::Confirmation: icone = QMessageBox::Question; break;
    case GenreMessage::Information: icone = QMessageBox::Information; break;
    }
    QMessageBox::StandardButtons choix = QMessageBox::Ok;
    switch (boutons) {
    case Boutons::Ok: choix = QMessageBox::Ok; break;
    case Boutons::Oui: choix = QMessageBox::Yes; break;
    case Boutons::Abandon: choix = QMessageBox::Abort; break;
    case Boutons::OuiNon: choix = QMessageBox::Yes | QMessageBox::No; break;
    case Boutons::OkAnnuler: choix = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Boutons::OuiNonAnnuler: choix = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Boutons::AbandonReessayer: choix = QMessageBox::Abort | QMessageBox::Retry; break;
    }
    // The texts end lines with "\n\r": the carriage returns mean nothing here.
    QString message = VersQt(texte);
    message.remove(QLatin1Char('\r'));
    QMessageBox boite(icone, QStringLiteral("Zentora Suite"), message.trimmed(), choix, Parent);
    const GardeFocus garde;
    switch (boite.exec()) {
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    case QMessageBox::Cancel: return Reponse::Annuler;
    case QMessageBox::Abort: return Reponse::Abandon;
    case QMessageBox::Retry: return Reponse::Reessayer;
    default: return boutons == Boutons::OuiNonAnnuler || boutons == Boutons::OkAnnuler ? Reponse::Annuler
                                                                                       : Reponse::Ok;
    }
}

void QtSons::Joue(Son) { QApplication::beep(); }

int LargeurTitre(const QWidget& fenetre)
{
    // Title bars use a bolder, often larger font than the window's; their
    // buttons (icon, iconify, maximise, close) are about as wide as the bar is high.
    QFont police = fenetre.font();
    police.setBold(true);
    police.setPointSizeF(police.pointSizeF() * 1.2);
    const QFontMetrics mesure(police);
    const int bouton = mesure.height() + 10;
    return mesure.horizontalAdvance(fenetre.windowTitle()) + 4 * bouton + 2 * mesure.height();
}

char SeparateurDecimalSysteme()
{
    const QString separateur = QLocale::system().decimalPoint();
    return separateur == QStringLiteral(",") ? ',' : '.';
}

} // namespace Zent
