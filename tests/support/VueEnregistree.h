#pragma once

#include "support/Scripts.h"

#include "model/texte/Cp1252.h"
#include "ui/core/appareils/MachineAppareil.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZentTest {

// What a view was told of each control, by name, read back by any
// dialog's own control ids.
template <typename Valeur>
class ParControle {
public:
    template <Zent::IdDeControle Id>
    Valeur& operator[](Id id)
    {
        return ParNom[std::string(NomControle(id))];
    }
    Valeur& operator[](std::string_view nom) { return ParNom[std::string(nom)]; }
    std::map<std::string, Valeur, std::less<>> ParNom;
};

// A device dialog's view that records what the dialog shows (log lines in
// UTF-8) and answers its boxes from a script.
class VueEnregistree : public Zent::VueAppareil {
public:
    std::vector<std::string> lignes;
    ParControle<Zent::EtatControle> controles;
    ParControle<std::vector<std::string>> elements;
    std::vector<int> positions;
    int maximum = 0;
    bool active = false;
    int intervalle = 0;
    MessagesScriptes boites;
    std::vector<Zent::Son> sons;
    int fermetures = 0;

    void AjouteLigne(const std::string& ligne) override { lignes.push_back(Zent::Cp1252VersUtf8(ligne)); }
    std::vector<std::string> remplacements;
    void RemplaceDerniereLigne(const std::string& ligne) override
    {
        remplacements.push_back(Zent::Cp1252VersUtf8(ligne));
        if (lignes.empty())
            lignes.emplace_back();
        lignes.back() = Zent::Cp1252VersUtf8(ligne);
    }
    void VideJournal() override { lignes.clear(); }
    void Controle(std::string_view nom, const Zent::EtatControle& etat) override
    {
        Zent::EtatControle& e = controles[nom];
        e = etat;
        e.Texte = Zent::Cp1252VersUtf8(etat.Texte);
        e.Saisie = Zent::Cp1252VersUtf8(etat.Saisie);
        e.Aide = Zent::Cp1252VersUtf8(etat.Aide);
    }
    void Elements(std::string_view nom, const std::vector<std::string>& e) override
    {
        auto& liste = elements[nom];
        liste.clear();
        for (const auto& x : e)
            liste.push_back(Zent::Cp1252VersUtf8(x));
    }
    void Progression(int, int max, int position) override
    {
        maximum = max;
        positions.push_back(position);
    }
    void Minuterie(bool a, int ms) override
    {
        active = a;
        intervalle = ms;
    }
    Zent::Reponse Message(Zent::GenreMessage genre, const std::string& texte, Zent::Boutons boutons) override
    {
        return boites.Affiche(genre, texte, boutons);
    }
    void Joue(Zent::Son son) override { sons.push_back(son); }
    void Ferme() override { ++fermetures; }
    int configurations = 0;
    void ConfigurePort(Zent::TConfPort&) override { ++configurations; }

    // Whether `attendues` appear in the log in this order, each line whole.
    bool ContientDansLOrdre(const std::vector<std::string>& attendues) const
    {
        std::size_t k = 0;
        for (const auto& l : lignes)
            if (k < attendues.size() && l == attendues[k])
                ++k;
        return k == attendues.size();
    }
};

// One turn of a front end: the pending question answered from the view's
// script, else one tick. False when there is nothing left to do.
inline bool Tour(Zent::MachineAppareil& machine, VueEnregistree& vue)
{
    if (const auto& q = machine.QuestionEnAttente()) {
        machine.Repond(vue.boites.Affiche(q->Genre, q->Texte, q->LesBoutons));
        return true;
    }
    if (!machine.MinuterieActive())
        return false;
    machine.Tick();
    return true;
}

} // namespace ZentTest
