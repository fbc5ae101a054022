#pragma once

#include "files/FichierRecuperation.h"

#include <string>
#include <utility>
#include <vector>

namespace Zent::Fichier {

// An exclusive flock on a lock file, held as long as the object lives.
// A lock belongs to an open file description, not to a process id: a crash
// or a power cut frees it, and a reused pid can never pass for the owner.
class VerrouFichier {
public:
    VerrouFichier() = default;
    VerrouFichier(VerrouFichier&& autre) noexcept;
    VerrouFichier& operator=(VerrouFichier&& autre) noexcept;
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;
    ~VerrouFichier() { Relache(); }

    // Opens `chemin` (created if missing) and locks it without waiting; an
    // empty lock when it is held elsewhere or cannot be opened. With
    // `nouveau`, a file that already exists is refused too.
    static VerrouFichier Prend(const std::string& chemin, bool nouveau = false);
    bool Tenu() const { return Fd >= 0; }
    const std::string& Chemin() const { return Nom; }
    void Relache();
    // Removes the lock file, then lets go.
    void Supprime();

private:
    int Fd = -1;
    std::string Nom;
};

struct FichierRecupere {
    std::string Chemin;
    VerrouFichier Verrou;
    LectureRecuperation Lecture = LectureRecuperation::Inconnue;
    bool Illisible = false; // the file could not even be opened
    Recuperation Contenu;
};

// The recovery files of `dossier` that no running editor owns, sorted by
// name; this process holds their locks now.
std::vector<FichierRecupere> ListeRecuperations(const std::string& dossier);

// A new recovery file name in `dossier` (made if missing), its lock taken;
// an empty name when the folder cannot be used.
std::pair<std::string, VerrouFichier> NouvelleRecuperation(const std::string& dossier);

// The recovery file first, then its lock: another editor never takes a lock
// whose file is still about to go.
void SupprimeRecuperation(const std::string& chemin, VerrouFichier& verrou);

} // namespace Zent::Fichier
