#pragma once

#include "ui/core/Dialogue.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace Zent {

// Remembers the widget that has the focus (and its parents) and gives the
// focus back to the first of them still shown when it goes, activating its
// document window. A window manager activates the main window again only
// after the box is gone: the focus is then given back once more, or Qt
// would hand it to the first field of the first document.
class GardeFocus {
public:
    GardeFocus();
    // Around a field's own check: when a box came up meanwhile, the caret
    // goes back into that field, wherever the key that left it was going.
    explicit GardeFocus(QWidget* champ);
    ~GardeFocus();
    GardeFocus(const GardeFocus&) = delete;
    GardeFocus& operator=(const GardeFocus&) = delete;

private:
    std::vector<QPointer<QWidget>> Chaine;
    bool SiBoite = false;
    unsigned BoitesAvant = 0;
};

// Watches every modal dialog of the application: when one closes, the
// focus goes back where it was when it opened.
void SuitLesBoites();
// Modal dialogs shown so far.
unsigned NombreBoites();

// Message boxes as QMessageBox, with the button sets and icons of the core.
class QtMessages : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr) : Parent(parent) {}
    void SetParent(QWidget* parent) { Parent = parent; }
    Reponse Affiche(GenreMessage genre, const std::string& texte, Boutons boutons) override;

private:
    QWidget* Parent;
};

class QtSons : public Sons {
public:
    void Joue(Son son) override;
};

// The width a window needs for its whole title and the title bar's buttons:
// window managers cut a title that does not fit.
int LargeurTitre(const QWidget& fenetre);

// The user's decimal separator, from the regional settings.
char SeparateurDecimalSysteme();

} // namespace Zent
