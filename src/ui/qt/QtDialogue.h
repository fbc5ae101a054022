#pragma once

#include "model/Dialogue.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace Zent {

// Remembers the widget that has the focus (and its parents) and gives the
// focus back to the first of them still shown when it goes, activating its
// document window: around a modal box.
class GardeFocus {
public:
    GardeFocus();
    ~GardeFocus();
    GardeFocus(const GardeFocus&) = delete;
    GardeFocus& operator=(const GardeFocus&) = delete;

private:
    std::vector<QPointer<QWidget>> Chaine;
};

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

// The user's decimal separator, from the regional settings.
char SeparateurDecimalSysteme();

} // namespace Zent
