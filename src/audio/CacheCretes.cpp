/*
 * Keeps computed peaks in a per-user cache directory, keyed by a file's size, modification time
 * and a hash of its first and last 64 KiB. CretesDuFichier derives the key and tries to decode the
 * cache file named after it. On a miss or mismatch it reads the sound through LecteurSon and
 * CalculeCretes, then writes the result back with EcritFichierSur. The byte format is
 * little-endian: a tag, the key, the format, then for each level its frames per peak, its count
 * and 16-bit min/max pairs, all checked again on reading.
 */
#include "audio/CacheCretes.h"

#include "files/EcritureSure.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zent::Audio {

namespace {

constexpr char Magique[8] = {'Z', 'E', 'N', 'T', 'P', 'K', 'S', '1'};
constexpr std::int64_t Fenetre = 64 * 1024;

// A 64-bit FNV-1a step over each byte; passing the returned value back in continues the same hash
// over more data.
std::uint64_t Fnv(std::uint64_t h, const unsigned char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Writes the low `octets` bytes of v, lowest first; higher bits are dropped.
void Ajoute(std::string& o, std::uint64_t v, int octets)
{
    for (int i = 0; i < octets; ++i)
        o.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads little-endian fields, refusing to run past the end.
struct Curseur {
    std::span<const unsigned char> O;
    std::size_t Pos = 0;
    bool Ok = true;
    std::uint64_t Lit(int octets)
    {
        // Comparing against the remaining size cannot overflow. Ok is never set back to true, so
        // callers may check it once after several reads.
        if (O.size() - Pos < static_cast<std::size_t>(octets)) {
            Ok = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < octets; ++i)
            v |= static_cast<std::uint64_t>(O[Pos + static_cast<std::size_t>(i)]) << (8 * i);
        Pos += static_cast<std::size_t>(octets);
        return v;
    }
    std::size_t Reste() const { return O.size() - Pos; }
};

} // namespace

std::optional<CleSon> CleDuFichier(const std::string& chemin)
{
    const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<CleSon> cle;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        CleSon c;
        c.Taille = static_cast<std::uint64_t>(st.st_size);
        // Nanosecond precision, so rewriting a file without changing its size still changes the
        // key.
        c.Modification = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        std::vector<unsigned char> tampon(static_cast<std::size_t>(Fenetre));
        std::uint64_t h = 0xcbf29ce484222325ull;
        bool ok = true;
        const std::int64_t taille = st.st_size;
        // For a file of 100 KiB the windows start at 0 and 36 KiB and overlap. Below 64 KiB both
        // start at 0, and the whole file is hashed twice.
        const std::int64_t debuts[2] = {0, std::max<std::int64_t>(0, taille - Fenetre)};
        for (const std::int64_t debut : debuts) {
            // pread may return fewer bytes than asked; only the n bytes read are hashed. An empty
            // file hashes nothing and keeps the start value.
            const ssize_t n = pread(fd, tampon.data(), static_cast<std::size_t>(std::min(Fenetre, taille)), debut);
            if (n < 0)
                ok = false;
            else
                h = Fnv(h, tampon.data(), static_cast<std::size_t>(n));
        }
        c.Empreinte = h;
        // A failed read gives no key, so the caller treats the file as not found.
        if (ok)
            cle = c;
    }
    close(fd);
    return cle;
}

std::string DossierCache()
{
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // XDG_CACHE_HOME is used only when it is an absolute path; otherwise HOME, or /tmp when HOME
    // is unset or empty.
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/zentora-suite";
    const char* maison = std::getenv("HOME");
    return std::string(maison && maison[0] ? maison : "/tmp") + "/.cache/zentora-suite";
}

std::string FichierCache(const std::string& dossier, const CleSon& cle)
{
    // Two keys can share a name; LitOctetsCretes still compares the stored key against the
    // expected one.
    unsigned char octets[24];
    std::memcpy(octets, &cle.Taille, 8);
    std::memcpy(octets + 8, &cle.Modification, 8);
    std::memcpy(octets + 16, &cle.Empreinte, 8);
    const std::uint64_t h = Fnv(0xcbf29ce484222325ull, octets, sizeof octets);
    char nom[40];
    std::snprintf(nom, sizeof nom, "peaks-%016llx.bin", static_cast<unsigned long long>(h));
    return dossier + "/" + nom;
}

std::string OctetsCretes(const CretesSon& cretes, const CleSon& cle)
{
    std::string o(Magique, sizeof Magique);
    Ajoute(o, cle.Taille, 8);
    Ajoute(o, static_cast<std::uint64_t>(cle.Modification), 8);
    Ajoute(o, cle.Empreinte, 8);
    Ajoute(o, static_cast<std::uint64_t>(cretes.Format.Frequence), 4);
    Ajoute(o, static_cast<std::uint64_t>(cretes.Format.Canaux), 4);
    Ajoute(o, static_cast<std::uint64_t>(cretes.Format.Trames), 8);
    // The level count takes 4 bytes and each peak count 8; each int16 is stored as its uint16 bit
    // pattern, reversed on reading.
    Ajoute(o, cretes.Niveaux.size(), 4);
    for (const NiveauCretes& n : cretes.Niveaux) {
        Ajoute(o, static_cast<std::uint64_t>(n.TramesParCrete), 4);
        Ajoute(o, n.Cretes.size(), 8);
        for (const Crete& c : n.Cretes) {
            Ajoute(o, static_cast<std::uint16_t>(c.Min), 2);
            Ajoute(o, static_cast<std::uint16_t>(c.Max), 2);
        }
    }
    return o;
}

std::optional<CretesSon> LitOctetsCretes(std::span<const unsigned char> octets, const CleSon& attendue)
{
    if (octets.size() < sizeof Magique || std::memcmp(octets.data(), Magique, sizeof Magique) != 0)
        return std::nullopt;
    Curseur c{octets, sizeof Magique};
    CleSon cle;
    cle.Taille = c.Lit(8);
    cle.Modification = static_cast<std::int64_t>(c.Lit(8));
    cle.Empreinte = c.Lit(8);
    CretesSon cretes;
    cretes.Format.Frequence = static_cast<int>(c.Lit(4));
    cretes.Format.Canaux = static_cast<int>(c.Lit(4));
    cretes.Format.Trames = static_cast<std::int64_t>(c.Lit(8));
    const std::uint64_t nbNiveaux = c.Lit(4);
    // The key and format are checked before any level is read, and the level count must equal the
    // table's five entries.
    if (!c.Ok || !(cle == attendue) || VerifieFormat(cretes.Format) != ErreurSon::Aucune ||
        nbNiveaux != std::size(TramesParCreteNiveaux))
        return std::nullopt;
    for (std::size_t n = 0; n < nbNiveaux; ++n) {
        NiveauCretes niveau;
        niveau.TramesParCrete = static_cast<std::int32_t>(c.Lit(4));
        const std::uint64_t nombre = c.Lit(8);
        const std::int64_t tpc = TramesParCreteNiveaux[n];
        // The count follows from the frames, so nothing is allocated for a
        // count the bytes cannot hold.
        if (!c.Ok || niveau.TramesParCrete != tpc ||
            nombre != static_cast<std::uint64_t>((cretes.Format.Trames + tpc - 1) / tpc) || nombre > c.Reste() / 4)
            return std::nullopt;
        niveau.Cretes.resize(static_cast<std::size_t>(nombre));
        for (Crete& cr : niveau.Cretes) {
            cr.Min = static_cast<std::int16_t>(static_cast<std::uint16_t>(c.Lit(2)));
            cr.Max = static_cast<std::int16_t>(static_cast<std::uint16_t>(c.Lit(2)));
            if (cr.Min > cr.Max)
                return std::nullopt;
        }
        cretes.Niveaux.push_back(std::move(niveau));
    }
    // Trailing bytes mean a malformed file, so they reject it too.
    if (!c.Ok || c.Reste() != 0)
        return std::nullopt;
    return cretes;
}

ResultatCretes CretesDuFichier(const std::string& chemin, const std::string& dossierCache, Avancement* avancement)
{
    ResultatCretes r;
    const std::optional<CleSon> cle = CleDuFichier(chemin);
    if (!cle) {
        r.Erreur = ErreurSon::Introuvable;
        return r;
    }
    const std::string cache = FichierCache(dossierCache, *cle);
    {
        std::ifstream f(cache, std::ios::binary);
        if (f) {
            // A missing or unreadable cache file just falls through to computing the peaks.
            const std::vector<unsigned char> octets{std::istreambuf_iterator<char>(f), {}};
            if (auto lu = LitOctetsCretes(octets, *cle)) {
                r.Cretes = std::move(*lu);
                r.DuCache = true;
                return r;
            }
        }
    }
    LecteurSon lecteur;
    r.Erreur = lecteur.Ouvre(chemin);
    if (r.Erreur == ErreurSon::Aucune)
        r.Erreur = CalculeCretes(lecteur, r.Cretes, avancement);
    // A failed or cancelled computation clears the peaks and writes nothing to the cache.
    if (r.Erreur != ErreurSon::Aucune) {
        r.Cretes = {};
        return r;
    }
    std::error_code e;
    // Errors creating the directory or writing the file are ignored: the result keeps Erreur
    // Aucune and DuCache false.
    std::filesystem::create_directories(dossierCache, e);
    Fichier::EcritFichierSur(cache, OctetsCretes(r.Cretes, *cle));
    return r;
}

} // namespace Zent::Audio
