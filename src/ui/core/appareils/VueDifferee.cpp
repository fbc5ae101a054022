/*
 * Implements the deferred view. Before Ouvre, each display call is stored as a closure that holds
 * copies of its arguments. Ouvre replays the stored calls on the target in the order they came,
 * and from then on every call goes straight through. Message and ConfigurePort are never stored,
 * because the step needs their answers at once.
 */
#include "ui/core/appareils/VueDifferee.h"

namespace Zent {

void VueDifferee::Ouvre()
{
    // A second Ouvre does nothing, so the stored calls are played only once.
    if (Passe)
        return;
    // Passe is set, and the list moved out, before the replay. Any call that arrives during the
    // replay goes straight through rather than into a list no one reads again.
    Passe = true;
    std::vector<std::function<void(VueAppareil&)>> gardes;
    gardes.swap(Gardes);
    for (const auto& appel : gardes)
        appel(Cible);
}

// Once open, each call goes straight through: no copy on the steps' path.
void VueDifferee::AjouteLigne(const std::string& ligne)
{
    if (Passe)
        return Cible.AjouteLigne(ligne);
    Gardes.push_back([ligne](VueAppareil& v) { v.AjouteLigne(ligne); });
}

void VueDifferee::AjouteConsigne(const std::string& ligne)
{
    if (Passe)
        return Cible.AjouteConsigne(ligne);
    Gardes.push_back([ligne](VueAppareil& v) { v.AjouteConsigne(ligne); });
}

void VueDifferee::RemplaceDerniereLigne(const std::string& ligne)
{
    if (Passe)
        return Cible.RemplaceDerniereLigne(ligne);
    Gardes.push_back([ligne](VueAppareil& v) { v.RemplaceDerniereLigne(ligne); });
}

void VueDifferee::VideJournal()
{
    if (Passe)
        return Cible.VideJournal();
    Gardes.push_back([](VueAppareil& v) { v.VideJournal(); });
}

void VueDifferee::Controle(std::string_view nom, const EtatControle& etat)
{
    if (Passe)
        return Cible.Controle(nom, etat);
    // The name is copied into a std::string because the view may not outlive this call. The stored
    // closure rebuilds a view from its own copy.
    Gardes.push_back([nom = std::string(nom), etat](VueAppareil& v) { v.Controle(std::string_view(nom), etat); });
}

void VueDifferee::Elements(std::string_view nom, const std::vector<std::string>& elements)
{
    if (Passe)
        return Cible.Elements(nom, elements);
    // The elements are copied into the closure as well, so the caller's vector may change or go
    // away before Ouvre.
    Gardes.push_back([nom = std::string(nom), elements](VueAppareil& v) { v.Elements(std::string_view(nom), elements); });
}

void VueDifferee::Progression(int minimum, int maximum, int position)
{
    if (Passe)
        return Cible.Progression(minimum, maximum, position);
    Gardes.push_back([=](VueAppareil& v) { v.Progression(minimum, maximum, position); });
}

void VueDifferee::Minuterie(bool active, int intervalleMs)
{
    if (Passe)
        return Cible.Minuterie(active, intervalleMs);
    Gardes.push_back([=](VueAppareil& v) { v.Minuterie(active, intervalleMs); });
}

void VueDifferee::Joue(Son son)
{
    if (Passe)
        return Cible.Joue(son);
    Gardes.push_back([son](VueAppareil& v) { v.Joue(son); });
}

void VueDifferee::Ferme()
{
    if (Passe)
        return Cible.Ferme();
    Gardes.push_back([](VueAppareil& v) { v.Ferme(); });
}

Reponse VueDifferee::Message(GenreMessage genre, const std::string& texte, Boutons boutons)
{
    // Even before Ouvre, a box is shown at once, so a message may appear ahead of log lines that
    // are still held back.
    return Cible.Message(genre, texte, boutons);
}

void VueDifferee::ConfigurePort(TConfPort& selecteur) { Cible.ConfigurePort(selecteur); }

} // namespace Zent
