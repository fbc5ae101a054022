#pragma once

#include "ui/core/appareils/ControleAppareil.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <string_view>
#include <vector>

namespace Zent {

// A device dialog's widget by the name its machine gives the control: the
// window itself when the name is the window's object name, else the child
// of that name; none when the dialog has no such widget.
QWidget* WidgetControle(QWidget& fenetre, std::string_view nom);
// A widget takes the name of the machine's control it shows.
template <IdDeControle Id>
void Nomme(QWidget* widget, Id id)
{
    const std::string_view nom = NomControle(id);
    widget->setObjectName(QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size())));
}
// The names of `noms` that the dialog has no widget for.
QStringList ControlesAbsents(QWidget& fenetre, const std::vector<std::string_view>& noms);
// A control's state on its widget: the window's title; a button's, a
// label's or a group's caption; an entry's text and its label (the label
// whose buddy it is); hint, shown, enabled.
void AppliqueEtat(QWidget& fenetre, QWidget& widget, const EtatControle& etat);

} // namespace Zent
