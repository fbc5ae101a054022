/*
 * Draws a yellow picker frame that chooses an output for a cell: a title, a name, two text labels,
 * a drawn module face and a clickable board of numbered cases over that face. All texts, colours,
 * position and visibility come from the shared TTabSelectLigneSateite logic; Actualise pulls them
 * in and shows or hides the frame. Clicks on the board, menu items and Escape call back into that
 * logic, so Actualise is needed afterwards to make the frame match it. While the frame is shown it
 * holds the keyboard focus, and losing that focus to anything outside it emits FocusPerdu.
 */
#include "ui/qt/grilles/CadreSelecteur.h"

#include "ui/qt/Qt1252.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace Zent {

namespace {

// Height of the band above the module face that holds the title, name and the two labels; the
// image and the board both start below it.
constexpr int HautImage = 56;

// A plain module face: a grey case with its screws, a status lamp and the
// output connector strip; the board of numbers is drawn over it.
QPixmap FaceModule()
{
    QPixmap image(319, 229);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(0x4a, 0x4f, 0x57));
    p.setPen(QPen(QColor(0x2b, 0x2e, 0x33), 3));
    p.setBrush(QColor(0x6b, 0x71, 0x7a));
    p.drawRoundedRect(QRectF(4, 4, 311, 221), 10, 10);
    p.setBrush(QColor(0xb8, 0xbc, 0xc2));
    for (QPointF vis : {QPointF(14, 14), QPointF(305, 14), QPointF(14, 215), QPointF(305, 215)})
        p.drawEllipse(vis, 4, 4);
    p.setBrush(QColor(0x2b, 0x2e, 0x33));
    p.drawRect(QRectF(12, 190, 295, 22));
    p.setBrush(QColor(0xd9, 0xa4, 0x41));
    // Fifteen connector pads 19 px apart: the first starts at x 18 and the last at 18 + 14 × 19 =
    // 284, ending at 294 inside the strip that runs from 12 to 307.
    for (int i = 0; i < 15; ++i)
        p.drawRect(QRectF(18 + i * 19.0, 195, 10, 12));
    p.setBrush(QColor(0x4c, 0xd1, 0x64));
    p.drawEllipse(QPointF(292, 180), 5, 5);
    return image;
}

} // namespace

CadreSelecteur::CadreSelecteur(TTabSelectLigneSateite& logique, QWidget* parent)
    : QFrame(parent), Logique(logique), MenuPopup(new QMenu(this))
{
    setFixedSize(TTabSelectLigneSateite::Largeur, TTabSelectLigneSateite::Hauteur);
    setObjectName(QStringLiteral("CadreSelecteur"));
    // Inside an item view's viewport the palette is not what paints: a style
    // sheet gives the yellow frame and the blue title for sure.
    setStyleSheet(QStringLiteral("#CadreSelecteur { background: yellow; border: 1px solid #404040; }"
                                 "QLabel#TitreSelecteur { background: blue; color: white; }"
                                 "QLabel { background: yellow; }"));
    setFocusPolicy(Qt::StrongFocus);

    Titre = new QLabel(this);
    Titre->setObjectName(QStringLiteral("TitreSelecteur"));
    Titre->setGeometry(0, 0, width(), 20);
    Titre->setAlignment(Qt::AlignCenter);
    QFont police = Titre->font();
    police.setPixelSize(13);
    Titre->setFont(police);
    Nom = new QLabel(this);
    Nom->setGeometry(0, 20, width(), 16);
    Nom->setAlignment(Qt::AlignCenter);
    Voie = new QLabel(this);
    Tir = new QLabel(this);
    Image = new QLabel(this);
    Image->setPixmap(FaceModule());
    Image->setGeometry(0, HautImage, 319, TTabSelectLigneSateite::Hauteur - HautImage);
    // The board sits 15 px inside the face and is raised above the image label, which was created
    // earlier.
    LePlateau = new PlateauSorties(logique, this);
    LePlateau->move(15, HautImage + 15);
    LePlateau->raise();
    // Starts hidden; only Actualise shows it, when the logic says it is visible.
    hide();
}

QRect CadreSelecteur::RectCase(int c, int r) const
{
    // A case's rectangle in the frame's coordinates, offset by the board's position.
    return QRect(LePlateau->pos() + QPoint(c * PlateauSorties::LargeurCase, r * LePlateau->HauteurCase()),
                 QSize(PlateauSorties::LargeurCase, LePlateau->HauteurCase()));
}

void CadreSelecteur::Actualise()
{
    const auto t = Logique.Textes();
    Titre->setText(VersQt(t.Titre));
    Nom->setText(VersQt(t.Nom));
    Voie->setText(VersQt(t.Voie));
    Tir->setText(VersQt(t.Tir));
    Voie->adjustSize();
    Tir->adjustSize();
    // Splits the free width into three equal gaps around the two labels; for example, a width of
    // 320 with labels of 100 and 80 gives g = 46, Voie at x 46 and Tir at 192. The integer
    // remainder goes to the right edge.
    const int g = (width() - Voie->width() - Tir->width()) / 3;
    // y 38 is just under the title (20 px) and the name (16 px), with 2 px between.
    Voie->move(g, 20 + 16 + 2);
    Tir->move(Voie->x() + Voie->width() + g, Voie->y());
    move(Logique.Gauche, Logique.Haut);
    LePlateau->update();
    if (Logique.Visible && !isVisible()) {
        // Raised above its siblings and given the focus, so it receives the keys and focusOutEvent
        // can see when it is left.
        show();
        raise();
        setFocus(Qt::OtherFocusReason);
    } else if (!Logique.Visible && isVisible()) {
        // Back to the grid the picker opened from, not to the next field of
        // the window (the show's name, where the next key would replace it).
        // Before hiding: hiding a focused child would make the grid step on
        // as if Tab had been pressed.
        const bool avaitFocus = hasFocus() || isAncestorOf(QApplication::focusWidget());
        if (avaitFocus && parentWidget() && parentWidget()->parentWidget())
            parentWidget()->parentWidget()->setFocus(Qt::OtherFocusReason);
        hide();
    }
}

void CadreSelecteur::contextMenuEvent(QContextMenuEvent* evenement)
{
    // The menu is rebuilt on every opening because its texts and whether the selection item
    // appears come from the logic at that moment.
    const auto items = Logique.ItemsMenu();
    MenuPopup->clear();
    // Turns a member function of the logic into a slot that calls it, captured with this so the
    // logic is reached through the frame.
    const auto puis = [this](void (TTabSelectLigneSateite::*action)()) {
        return [this, action] { (Logique.*action)(); };
    };
    MenuPopup->addAction(VersQt(items.Aucune), this, puis(&TTabSelectLigneSateite::PopUpAucuneLigneClick));
    if (items.SelectionVisible)
        MenuPopup->addAction(VersQt(items.Selection), this, puis(&TTabSelectLigneSateite::PopUpFermerClick));
    MenuPopup->addAction(VersQt(items.Fermer), this, puis(&TTabSelectLigneSateite::PopUpFermerClick));
    MenuPopup->addAction(VersQt(items.Annuler), this, puis(&TTabSelectLigneSateite::PopUpFermerClick));
    MenuPopup->exec(evenement->globalPos());
}

void CadreSelecteur::keyPressEvent(QKeyEvent* evenement)
{
    // While the picker shows it takes the keys: none reaches the grid below.
    // Escape closes it keeping the cell's output, as its Cancel item does.
    if (evenement->key() == Qt::Key_Escape)
        Logique.PopUpFermerClick();
    evenement->accept();
}

void CadreSelecteur::focusOutEvent(QFocusEvent* evenement)
{
    QFrame::focusOutEvent(evenement);
    // The popup menu and the board keep the picker open.
    if (evenement->reason() != Qt::PopupFocusReason && !isAncestorOf(QApplication::focusWidget()))
        emit FocusPerdu();
}

PlateauSorties::PlateauSorties(TTabSelectLigneSateite& logique, CadreSelecteur* cadre)
    : QWidget(cadre), Logique(logique)
{
    QFont police = font();
    police.setPointSize(8);
    setFont(police);
    setMouseTracking(true);
    // No focus for the board, so a click on it leaves the keys going to the frame's keyPressEvent.
    setFocusPolicy(Qt::NoFocus);
    // The size is set after the font because HauteurCase is measured from it.
    setFixedSize(LargeurCase * TTabSelectLigneSateite::ColonnesPlateau, HauteurCase() * TTabSelectLigneSateite::LignesPlateau);
}

// One and a half times the font's line height; a height of 14 gives a case 21 px high.
int PlateauSorties::HauteurCase() const { return static_cast<int>(1.5 * fontMetrics().height()); }

QPoint PlateauSorties::CentreCase(int c, int r) const
{
    return QPoint(c * LargeurCase + LargeurCase / 2, r * HauteurCase() + HauteurCase() / 2);
}

void PlateauSorties::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = HauteurCase();
    for (int r = 0; r < TTabSelectLigneSateite::LignesPlateau; ++r) {
        for (int c = 0; c < TTabSelectLigneSateite::ColonnesPlateau; ++c) {
            const QRect cellule(c * LargeurCase, r * h, LargeurCase, h);
            const auto couleurs = Logique.CouleursCase(c, r);
            p.fillRect(cellule, QColor::fromRgb(couleurs.Fond));
            p.setPen(QColor(0x40, 0x40, 0x40));
            p.drawRect(cellule.adjusted(0, 0, -1, -1));
            p.setPen(QColor::fromRgb(couleurs.Encre));
            p.drawText(cellule, Qt::AlignCenter, QString::number(TTabSelectLigneSateite::SortieDeCase(c, r)));
        }
    }
}

bool PlateauSorties::CaseSous(const QPoint& point, int& c, int& r) const
{
    // Integer division truncates toward zero, so a point a few pixels left of or above the board
    // still gives case 0; the checks on negative coordinates reject it.
    c = point.x() / LargeurCase;
    r = point.y() / HauteurCase();
    return point.x() >= 0 && point.y() >= 0 && c < TTabSelectLigneSateite::ColonnesPlateau &&
           r < TTabSelectLigneSateite::LignesPlateau;
}

void PlateauSorties::mousePressEvent(QMouseEvent* evenement)
{
    int c = 0, r = 0;
    if (evenement->button() != Qt::LeftButton || !CaseSous(evenement->position().toPoint(), c, r))
        return;
    // The current case is stored before TableauClick, so the click acts on the case under the
    // mouse.
    Logique.PlaceCaseCourante(c, r);
    update();
    Logique.TableauClick();
}

void PlateauSorties::mouseMoveEvent(QMouseEvent* evenement)
{
    int c = 0, r = 0;
    // Mouse tracking makes these moves arrive with no button pressed; outside the board the cursor
    // is left unchanged.
    if (CaseSous(evenement->position().toPoint(), c, r))
        setCursor(Logique.CurseurNormal(c, r) ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

} // namespace Zent
