#pragma once

#include "ui/core/appareils/VueAppareil.h"

#include <functional>
#include <vector>

namespace Zent {

// The view a step machine talks to: until the front end says its controls
// are there (Ouvre), what the machine shows is kept, in order; then it is
// passed on, and everything after it at once. Boxes and the port settings
// answer, so they always go through.
class VueDifferee : public VueAppareil {
public:
    explicit VueDifferee(VueAppareil& cible) : Cible(cible) {}

    void Ouvre();
    bool Ouverte() const { return Passe; }

    void AjouteLigne(const std::string& ligne) override;
    void AjouteConsigne(const std::string& ligne) override;
    void RemplaceDerniereLigne(const std::string& ligne) override;
    void VideJournal() override;
    void Controle(std::string_view nom, const EtatControle& etat) override;
    void Elements(std::string_view nom, const std::vector<std::string>& elements) override;
    void Progression(int minimum, int maximum, int position) override;
    void Minuterie(bool active, int intervalleMs) override;
    Reponse Message(GenreMessage genre, const std::string& texte, Boutons boutons) override;
    void Joue(Son son) override;
    void Ferme() override;
    void ConfigurePort(TConfPort& selecteur) override;

private:
    VueAppareil& Cible;
    bool Passe = false;
    std::vector<std::function<void(VueAppareil&)>> Gardes;
};

} // namespace Zent
