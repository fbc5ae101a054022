#pragma once

#include "ui/core/ligne/TLigneTemps.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace Zent {

class TFenetreEnfant;

// The timeline widget under the time table: it paints the logic through a
// canvas (the background kept as a picture until the view changes) and
// forwards mouse, wheel and keys to it.
class VueLigneTemps : public QWidget {
    Q_OBJECT
public:
    explicit VueLigneTemps(TFenetreEnfant& document, QWidget* parent = nullptr);

    Ligne::TLigneTemps& Logique() { return Ligne; }

protected:
    bool event(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;

private:
    void DitStatut(const std::string& texte);
    void DessineTete(QPainter& p, double temps);

    TFenetreEnfant& Document;
    Ligne::TLigneTemps Ligne;
    QPixmap Fond;
    bool FondAJour = false;
    // Where the pointer is over the timeline, for the key that adds a mark there.
    std::optional<QPoint> Pointeur;
};

} // namespace Zent
