#pragma once

#include "files/EcritureSure.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zent::Fichier {

// The size and modification time of a file, to tell later whether it
// changed; Taille -1 when there is no such file.
struct EmpreinteFichier {
    std::int64_t Taille = -1;
    std::int64_t Date = 0; // nanoseconds since 1970
    bool operator==(const EmpreinteFichier&) const = default;
};
EmpreinteFichier EmpreinteDe(const std::string& chemin);

// What a recovery file keeps of a document changed since it was loaded or
// saved: enough to open it again as it was, and to tell the user what it is.
struct Recuperation {
    static constexpr int Version = 1;
    std::string Nom;              // the document's caption (Windows-1252)
    std::string CheminUtilisateur; // absolute path of its .tir, empty when never saved
    EmpreinteFichier Empreinte;   // that file when it was last loaded or saved
    std::int64_t DernierChangement = 0; // nanoseconds since 1970
    std::string Programme;        // the .tir bytes, as Save would write them
    std::string Plan;             // the plan file's text, empty for the default plan
    bool operator==(const Recuperation&) const = default;
};

enum class LectureRecuperation {
    Lue,
    Inconnue,        // not a recovery file
    VersionFuture,   // written by a later version
    Tronquee,        // ends before its last field
    Malformee,       // a field out of order or out of range
    SommeFausse,     // the bytes do not match their checksum
};

// The file's bytes: a header line with the version, length-prefixed fields,
// a checksum line.
std::string ContenuRecuperation(const Recuperation& r);
// Any bytes: `r` is filled only when the answer is Lue.
LectureRecuperation LitRecuperation(std::string_view octets, Recuperation& r);
// Why a recovery file was refused, for the user (Windows-1252).
std::string TexteLectureRecuperation(LectureRecuperation lecture, Langue langue);

// Written atomically: the previous copy or the new one survives a power cut.
bool EcritRecuperation(const std::string& chemin, const Recuperation& r, const AvantEtape& avant = {});
// False when the file cannot be read; its bytes in `octets`.
bool LitOctets(const std::string& chemin, std::string& octets);

// $XDG_STATE_HOME/zentora-suite, else ~/.local/state/zentora-suite.
std::string DossierRecuperation();
// Recovery files end so; the lock that owns "x.recup" is "x.verrou".
inline constexpr std::string_view SuffixeRecuperation = ".recup";
inline constexpr std::string_view SuffixeVerrou = ".verrou";
std::string NomVerrou(const std::string& cheminRecuperation);

} // namespace Zent::Fichier
