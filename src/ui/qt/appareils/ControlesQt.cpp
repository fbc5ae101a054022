/*
 * Finds a device dialog's widgets by the control names of its machine and puts a control's state
 * on them, converting the CP1252 texts to QString. Names are read as Latin-1 object names, and the
 * window itself answers to its own object name.
 */
#include "ui/qt/appareils/ControlesQt.h"

#include "ui/qt/Qt1252.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace Zent {

QWidget* WidgetControle(QWidget& fenetre, std::string_view nom)
{
    const QString n = QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size()));
    // An empty name matches nothing, not even a widget that has no name.
    if (n.isEmpty())
        return nullptr;
    return fenetre.objectName() == n ? &fenetre : fenetre.findChild<QWidget*>(n);
}

QStringList ControlesAbsents(QWidget& fenetre, const std::vector<std::string_view>& noms)
{
    QStringList absents;
    for (const std::string_view nom : noms)
        if (!WidgetControle(fenetre, nom))
            absents << QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size()));
    return absents;
}

void AppliqueEtat(QWidget& fenetre, QWidget& w, const EtatControle& etat)
{
    // The window takes only its title from the state: its visibility, enabled state and hint stay
    // as they are.
    if (&w == &fenetre) {
        fenetre.setWindowTitle(VersQt(etat.Texte));
        return;
    }
    w.setVisible(etat.Visible);
    w.setEnabled(etat.Actif);
    w.setToolTip(VersQt(etat.Aide));
    if (auto* b = qobject_cast<QAbstractButton*>(&w)) {
        b->setText(VersQt(etat.Texte));
    } else if (auto* l = qobject_cast<QLabel*>(&w)) {
        l->setText(VersQt(etat.Texte));
    } else if (auto* g = qobject_cast<QGroupBox*>(&w)) {
        g->setTitle(VersQt(etat.Texte));
    } else if (auto* e = qobject_cast<QLineEdit*>(&w)) {
        // What the user types is the entry's own: the machine only fills it
        // (a row picked, the text as it was taken), never empties it.
        if (!etat.Saisie.empty() && e->text() != VersQt(etat.Saisie))
            e->setText(VersQt(etat.Saisie));
        // An entry's caption goes to every label whose buddy it is; with no such label it is
        // dropped.
        for (QLabel* libelle : fenetre.findChildren<QLabel*>())
            if (libelle->buddy() == e)
                libelle->setText(VersQt(etat.Texte));
    }
}

} // namespace Zent
