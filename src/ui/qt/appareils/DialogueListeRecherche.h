/*
 * Declares the Qt dialog that plays the view for a TGestionListeSatelites it owns, through the
 * VueListeSatelites interface. The logic reports control states by name through Controle, fills
 * the table through Grille, and asks for messages, sounds and file names through the other
 * overrides. Transfert hands a console object to the transfer dialog. The accessors give direct
 * access to the entry field, the table and the buttons.
 */
#pragma once

#include "device/SourcePorts.h"
#include "ui/core/Dialogue.h"
#include "ui/core/appareils/TGestionListeSatelites.h"

#include <QDialog>
#include <QStringList>

#include <map>
#include <memory>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Zent {

class DialoguesFichier;

// The satellite search list dialog over TGestionListeSatelites; reading and
// writing the console open the transfer dialog over its console object.
class DialogueListeRecherche : public QDialog, public VueListeSatelites {
    Q_OBJECT
public:
    DialogueListeRecherche(Messages& messages, Sons& sons, DialoguesFichier& fichiers, SourcePorts& source,
                           QWidget* parent = nullptr);
    ~DialogueListeRecherche() override;

    using IdControle = TGestionListeSatelites::IdControle;

    // Dereferences Liste, so it must be called only while Liste holds a logic object.
    TGestionListeSatelites& Logique() { return *Liste; }
    // The controls the list names that the dialog has no widget for.
    const QStringList& ControlesAbsents() const { return Absents; }
    QLineEdit* Saisie() const { return Edit; }
    QTableWidget* Grille_() const { return Table; }
    // Uses map::at, which throws std::out_of_range for an id that has no button in LesBoutons.
    QPushButton* Bouton(IdControle id) const { return LesBoutons.at(id); }

    void Controle(std::string_view nom, const EtatControle& etat) override;
    void Grille(const std::vector<std::string>& lignes) override;
    Reponse Message(GenreMessage genre, const std::string& texte, Zent::Boutons boutons) override;
    void Joue(Son son) override { Sonore.Joue(son); }
    std::string FichierAOuvrir(const std::string& filtre) override;
    std::string FichierAEnregistrer(const std::string& proposition, const std::string& filtre) override;
    std::optional<FinAppareil> Transfert(int mode, CQ52& console, Langue langue) override;
    // Closing goes through accept(), so a running exec() returns QDialog::Accepted.
    void Ferme() override { accept(); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    Messages& Msg;
    Sons& Sonore;
    DialoguesFichier& Fichiers;
    SourcePorts& Source;
    QLabel* Label;
    QLineEdit* Edit;
    QTableWidget* Table;
    // The buttons by the control id the logic uses, so a state sent by id reaches its widget.
    std::map<IdControle, QPushButton*> LesBoutons;
    // The dialog owns its logic object, which is destroyed with the dialog.
    std::unique_ptr<TGestionListeSatelites> Liste;
    QStringList Absents;
};

} // namespace Zent
