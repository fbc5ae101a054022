#pragma once

#include "model/FeuArtifice.h"
#include "model/TempsFeu.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Zent::Ligne {

enum class Gravite { Aucune, Avertissement, Erreur };

// A problem the check found on a shot.
struct ProblemeTir {
    std::int32_t Tir;
    Gravite Niveau;
    std::string Texte;
};

struct Marque {
    std::int32_t Tir;
    double Instant;
    std::int32_t Voie;
    bool Manuel;
};

struct Couloir {
    std::string Nom;
    // By time, then shot: found by binary search.
    std::vector<Marque> Marques;
};

// The timeline's content, built once per change of the show: lanes with
// their marks, sequences with their presses and overlaps, the problems of
// each shot. Drawing and hit testing read it for the visible range only.
class DispositionLigne {
public:
    DispositionLigne() = default;
    DispositionLigne(const Spectacle& show, const TempsSpectacle& temps, const std::vector<ProblemeTir>& problemes,
                     ModeCouloirs mode, Langue langue);

    const std::vector<Couloir>& Couloirs() const { return ListeCouloirs; }
    const std::vector<SequenceTemps>& Sequences() const { return ListeSequences; }
    double Duree() const { return DureeTotale; }
    std::size_t NbTirs() const { return Instants.size(); }
    double Instant(std::int32_t tir) const { return Instants[static_cast<std::size_t>(tir)]; }
    bool Manuel(std::int32_t tir) const { return Manuels[static_cast<std::size_t>(tir)] != 0; }
    // The sequence that holds a shot.
    std::size_t SequenceDe(std::int32_t tir) const { return SequenceDesTirs[static_cast<std::size_t>(tir)]; }

    Gravite NiveauProbleme(std::int32_t tir) const;
    // The problems of a shot, one per line (its tool tip).
    std::string TexteProbleme(std::int32_t tir) const;

    // Marks of a lane from time t0 to t1, both included.
    std::span<const Marque> MarquesEntre(std::size_t couloir, double t0, double t1) const;
    // Sequences whose bar meets [t0, t1], as an index range.
    std::pair<std::size_t, std::size_t> SequencesEntre(double t0, double t1) const;
    // Shots by time then index, for the keys that walk the show in time.
    const std::vector<std::int32_t>& OrdreTemps() const { return ParTemps; }

private:
    std::vector<Couloir> ListeCouloirs;
    std::vector<SequenceTemps> ListeSequences;
    // Largest end of the sequences up to each one: bars are found by binary
    // search although a long sequence may overlap the next ones.
    std::vector<double> FinMaxJusqua;
    std::vector<double> Instants;
    std::vector<char> Manuels;
    std::vector<std::size_t> SequenceDesTirs;
    std::vector<Gravite> Niveaux;
    std::vector<std::string> Textes;
    std::vector<std::int32_t> ParTemps;
    double DureeTotale = 0;
    bool AppuisOrdonnes = true;
};

} // namespace Zent::Ligne
