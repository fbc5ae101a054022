#pragma once

#include "audio/Cretes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Zent::Audio {

// What identifies a sound file's content without reading it whole.
struct CleSon {
    std::uint64_t Taille = 0;
    std::int64_t Modification = 0; // nanoseconds since the epoch
    std::uint64_t Empreinte = 0;   // hash of the first and last 64 KiB
    bool operator==(const CleSon&) const = default;
};

std::optional<CleSon> CleDuFichier(const std::string& chemin);

// $XDG_CACHE_HOME/zentora-suite, or ~/.cache/zentora-suite.
std::string DossierCache();
// The cache file for a key, in `dossier`.
std::string FichierCache(const std::string& dossier, const CleSon& cle);

// The cache file's bytes, and back. The reader takes any bytes: anything
// but a well-formed file for `attendue` gives nothing.
std::string OctetsCretes(const CretesSon& cretes, const CleSon& cle);
std::optional<CretesSon> LitOctetsCretes(std::span<const unsigned char> octets, const CleSon& attendue);

struct ResultatCretes {
    ErreurSon Erreur = ErreurSon::Aucune;
    CretesSon Cretes;
    bool DuCache = false;
};

// The peaks of a sound file: from the cache when it holds them, otherwise
// computed and kept there (a cache that cannot be written is only slower).
ResultatCretes CretesDuFichier(const std::string& chemin, const std::string& dossierCache,
                               Avancement* avancement = nullptr);

} // namespace Zent::Audio
