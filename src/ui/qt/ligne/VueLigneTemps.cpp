/*
 * Implements the timeline widget. It passes mouse, wheel, key, tooltip and context-menu events to
 * its Ligne member as pixel positions and modifier flags, and paints through CanvasEcran. The
 * background is drawn once into a pixmap and reused until a resize or OnRedessine(true) marks it
 * stale. The contents, the playhead read from the document's playback and a focus frame are drawn
 * over it on every paint. Status texts go up as status-tip events.
 */
#include "ui/qt/ligne/VueLigneTemps.h"

#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/TextesLigne.h"
#include "ui/qt/Qt1252.h"
#include "ui/qt/ligne/CanvasEcran.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace Zent {

namespace {

Ligne::Modificateurs Modifs(Qt::KeyboardModifiers m)
{
    // Flags are Shift, Control and Alt in that order; other modifiers are dropped.
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

} // namespace

VueLigneTemps::VueLigneTemps(TFenetreEnfant& document, QWidget* parent) : QWidget(parent), Document(document), Ligne(document)
{
    setObjectName(QStringLiteral("ligneTemps"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Small: the document window keeps ten table rows on a short screen.
    setMinimumHeight(Zent::Ligne::GeometrieLigne::HauteurMinimale);
    // Each paint covers the whole widget with the background pixmap, so Qt does not need to erase
    // it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // OnRedessine(false) repaints only the contents over the cached background; true also rebuilds
    // the background.
    Ligne.OnRedessine = [this](bool fond) {
        if (fond)
            FondAJour = false;
        update();
    };
    Ligne.OnStatut = [this](const std::string& texte) { DitStatut(texte); };
}

void VueLigneTemps::DitStatut(const std::string& texte)
{
    // The main window's status line takes it like a hint.
    QStatusTipEvent e(VersQt(texte));
    QCoreApplication::sendEvent(this, &e);
}

bool VueLigneTemps::event(QEvent* evenement)
{
    // The tooltip text comes from the timeline at the hover point. Empty text hides any tooltip
    // shown, and the event is consumed either way.
    if (evenement->type() == QEvent::ToolTip) {
        auto* aide = static_cast<QHelpEvent*>(evenement);
        const std::string texte = Ligne.InfoBulle(aide->pos().x(), aide->pos().y());
        if (texte.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(aide->globalPos(), VersQt(texte), this);
        return true;
    }
    return QWidget::event(evenement);
}

void VueLigneTemps::resizeEvent(QResizeEvent* evenement)
{
    // The new size reaches Ligne before the next paint, and the background is redrawn at that
    // size.
    Ligne.Dimensions(width(), height());
    FondAJour = false;
    QWidget::resizeEvent(evenement);
}

void VueLigneTemps::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is also rebuilt when the size or the screen's pixel ratio changes: a 400x100
    // widget at ratio 2 needs an 800x200 pixmap.
    if (!FondAJour || Fond.size() != size() * ratio) {
        Fond = QPixmap(size() * ratio);
        Fond.setDevicePixelRatio(ratio);
        Fond.fill(palette().color(QPalette::Base));
        QPainter p(&Fond);
        // The canvas works in logical pixels; the pixmap's pixel ratio scales the drawing.
        CanvasEcran canvas(p, width(), height());
        Ligne.DessineFond(canvas);
        FondAJour = true;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, Fond);
    CanvasEcran canvas(p, width(), height());
    Ligne.DessineContenu(canvas);
    // The head is drawn only while the document has a registered playback.
    if (const HorlogeLecture* lecture = Document.Lecture())
        DessineTete(p, lecture->Position());
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VueLigneTemps::DessineTete(QPainter& p, double temps)
{
    // Where the music is heard now, read from the playback at this repaint.
    const Ligne::EchelleLigne& e = Ligne.Echelle();
    const double x = e.X(temps);
    // A head outside the trace area, before the visible start or past its right edge, is not
    // drawn, so it never crosses the left margin.
    if (x < e.GaucheTrace() || x >= e.GaucheTrace() + e.LargeurTrace())
        return;
    p.setPen(QPen(QColor(220, 30, 30), 2));
    p.drawLine(QPointF(x, 0), QPointF(x, height()));
}

void VueLigneTemps::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(evenement);
    // A left click gives the timeline the focus so that later keys reach it.
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = evenement->position().toPoint();
    Ligne.Appuie(pos.x(), pos.y(), Modifs(evenement->modifiers()));
}

void VueLigneTemps::mouseMoveEvent(QMouseEvent* evenement)
{
    // The pointer position is kept for the M key and cleared when the pointer leaves.
    Pointeur = evenement->position().toPoint();
    if (Ligne.GlisseEnCours()) {
        const QPoint pos = evenement->position().toPoint();
        Ligne.Deplace(pos.x(), pos.y());
    }
}

void VueLigneTemps::leaveEvent(QEvent* evenement)
{
    Pointeur.reset();
    QWidget::leaveEvent(evenement);
}

void VueLigneTemps::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    const QPoint pos = evenement->position().toPoint();
    // A double click that Ligne does not handle goes to the default handler.
    if (evenement->button() != Qt::LeftButton || !Ligne.DoubleClic(pos.x(), pos.y()))
        QWidget::mouseDoubleClickEvent(evenement);
}

void VueLigneTemps::mouseReleaseEvent(QMouseEvent* evenement)
{
    // A release ends a drag only for the left button; any other release goes to the default
    // handler.
    if (evenement->button() != Qt::LeftButton || !Ligne.GlisseEnCours())
        return QWidget::mouseReleaseEvent(evenement);
    const QPoint pos = evenement->position().toPoint();
    Ligne.Relache(pos.x(), pos.y());
}

void VueLigneTemps::wheelEvent(QWheelEvent* evenement)
{
    const QPoint angle = evenement->angleDelta();
    // The vertical wheel is used when it moved, and the horizontal one otherwise. One notch of 120
    // gives 1.0, so a touchpad step of 60 gives 0.5.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    Ligne.Molette(delta / 120.0, static_cast<int>(evenement->position().x()), Modifs(evenement->modifiers()));
    // The wheel event is always accepted, so it never scrolls a parent.
    evenement->accept();
}

void VueLigneTemps::keyPressEvent(QKeyEvent* evenement)
{
    using Ligne::ToucheLigne;
    ToucheLigne touche = ToucheLigne::Autre;
    switch (evenement->key()) {
    case Qt::Key_Left: touche = ToucheLigne::Gauche; break;
    case Qt::Key_Right: touche = ToucheLigne::Droite; break;
    case Qt::Key_Up: touche = ToucheLigne::Haut; break;
    case Qt::Key_Down: touche = ToucheLigne::Bas; break;
    case Qt::Key_Plus:
    // Equal maps to Plus so that zooming in works without Shift where + shares the = key.
    case Qt::Key_Equal: touche = ToucheLigne::Plus; break;
    case Qt::Key_Minus: touche = ToucheLigne::Moins; break;
    case Qt::Key_Home: touche = ToucheLigne::Debut; break;
    case Qt::Key_End: touche = ToucheLigne::Fin; break;
    case Qt::Key_Space: touche = ToucheLigne::Espace; break;
    case Qt::Key_Delete: touche = ToucheLigne::Suppression; break;
    case Qt::Key_M:
        // A beat mark at the pointer.
        if (evenement->modifiers() == Qt::NoModifier && Pointeur && Ligne.AjouteBattementEn(Pointeur->x()))
            return;
        break;
    default: break;
    }
    // Keys that Touche declines go to the default handler.
    if (!Ligne.Touche(touche, Modifs(evenement->modifiers())))
        QWidget::keyPressEvent(evenement);
}

void VueLigneTemps::contextMenuEvent(QContextMenuEvent* evenement)
{
    const Langue langue = Document.GetLangue();
    QMenu menu(this);
    const QPoint pos = evenement->pos();
    // Over a beat mark, the menu offers to delete it. In the ruler band right of the trace start,
    // it offers to add a mark at the clicked x. Fit and the two lane modes are always listed, with
    // the current mode checked.
    if (const auto repere = Ligne.BattementSous(pos.x(), pos.y())) {
        menu.addAction(VersQt(Ligne::ActionSupprimerRepere.Selon(langue)), this,
                       [this, i = *repere] { Ligne.SupprimeBattement(i); });
        menu.addSeparator();
    } else if (pos.y() < Ligne::GeometrieLigne::HautRegle && pos.x() >= Ligne.Echelle().GaucheTrace()) {
        menu.addAction(VersQt(Ligne::ActionAjouterRepere.Selon(langue)), this,
                       [this, x = pos.x()] { Ligne.AjouteBattementEn(x); });
        menu.addSeparator();
    }
    menu.addAction(VersQt(Ligne::ActionAjuster.Selon(langue)), this, [this] { Ligne.Ajuste(); });
    menu.addSeparator();
    auto* satelites = menu.addAction(VersQt(Ligne::ActionCouloirsSatelites.Selon(langue)), this,
                                     [this] { Ligne.SetCouloirs(ModeCouloirs::Satelites); });
    auto* groupes = menu.addAction(VersQt(Ligne::ActionCouloirsSoixantaines.Selon(langue)), this,
                                   [this] { Ligne.SetCouloirs(ModeCouloirs::Soixantaines); });
    satelites->setCheckable(true);
    groupes->setCheckable(true);
    satelites->setChecked(Ligne.Couloirs() == ModeCouloirs::Satelites);
    groupes->setChecked(Ligne.Couloirs() == ModeCouloirs::Soixantaines);
    // exec blocks until the menu closes, so the local menu outlives its actions' use.
    menu.exec(evenement->globalPos());
}

} // namespace Zent
