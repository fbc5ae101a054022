/*
 * Turns a Recuperation into a self-checking text file and back, and adds the file helpers around
 * it: reading a whole file, size-and-date fingerprints, the state folder and lock names.
 * ContenuRecuperation writes a header line with the format version, then the fields in a fixed
 * order, each as "key number" or "key length" followed by the raw bytes, then a "somme" line with
 * an FNV-1a hash of everything before it. LitRecuperation reads back in the same order through
 * Lecteur. It refuses at the first misplaced, cut or out-of-range field, and compares the checksum
 * only after the layout has passed. Its output is filled only on success.
 */
#include "files/FichierRecuperation.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zent::Fichier {

namespace {

constexpr std::string_view Entete = "ZENTORA-RECUPERATION ";
// Larger than any show and its plan: a length past it is damage, not data.
constexpr std::size_t TailleChampMax = 64u << 20;

// Each byte is taken as unsigned, so bytes above 0x7F hash the same whether char is signed or not.
std::uint64_t Somme(std::string_view octets)
{
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (const char c : octets) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

void AjouteNombre(std::string& s, std::string_view cle, std::int64_t n)
{
    s.append(cle).append(" ").append(std::to_string(n)).append("\n");
}

void AjouteTexte(std::string& s, std::string_view cle, std::string_view texte)
{
    // The length prefix lets the text hold line feeds: "nom" with "a\nb" gives "nom 3\na\nb\n",
    // and the reader takes exactly 3 bytes and then the closing line feed.
    s.append(cle).append(" ").append(std::to_string(texte.size())).append("\n").append(texte).append("\n");
}

// Reads the fields in the order they are written; each step answers where it failed.
class Lecteur {
public:
    explicit Lecteur(std::string_view o) : Octets(o) {}

    // Stays Lue until a step fails. The first Refus sets it, and LitRecuperation returns it as the
    // reason.
    LectureRecuperation Erreur = LectureRecuperation::Lue;

    // "cle N\n": N, or nothing with Erreur set.
    bool Nombre(std::string_view cle, std::int64_t& n)
    {
        std::string_view ligne;
        if (!Ligne(ligne))
            return false;
        // The line must be the key, one space, then the value. For key "taille", "taille 12"
        // passes, while "tailles 12" or a bare "taille" is Malformee.
        if (ligne.size() <= cle.size() || ligne.substr(0, cle.size()) != cle || ligne[cle.size()] != ' ')
            return Refus(LectureRecuperation::Malformee);
        const std::string_view valeur = ligne.substr(cle.size() + 1);
        const char* fin = valeur.data() + valeur.size();
        const auto [p, e] = std::from_chars(valeur.data(), fin, n);
        // The number must fill the rest of the line: "taille 12x" stops before the x and is
        // refused.
        if (e != std::errc() || p != fin || valeur.empty() || valeur[0] == '+')
            return Refus(LectureRecuperation::Malformee);
        return true;
    }

    bool Texte(std::string_view cle, std::string& texte)
    {
        std::int64_t n = 0;
        if (!Nombre(cle, n))
            return false;
        // The length is bounded before any arithmetic, so taille + 1 below cannot overflow.
        if (n < 0 || static_cast<std::uint64_t>(n) > TailleChampMax)
            return Refus(LectureRecuperation::Malformee);
        const auto taille = static_cast<std::size_t>(n);
        // Too few bytes left for the text and its closing line feed means the file ends early, so
        // the answer is Tronquee, not Malformee.
        if (Octets.size() - Position < taille + 1)
            return Refus(LectureRecuperation::Tronquee);
        if (Octets[Position + taille] != '\n')
            return Refus(LectureRecuperation::Malformee);
        texte.assign(Octets.substr(Position, taille));
        Position += taille + 1;
        return true;
    }

    bool Ligne(std::string_view& ligne)
    {
        const std::size_t fin = Octets.find('\n', Position);
        if (fin == std::string_view::npos)
            return Refus(LectureRecuperation::Tronquee);
        ligne = Octets.substr(Position, fin - Position);
        // The line feed is consumed, so Position always points at the start of the next field.
        Position = fin + 1;
        return true;
    }

    std::size_t Lus() const { return Position; }
    bool AuBout() const { return Position == Octets.size(); }

    bool Refus(LectureRecuperation l)
    {
        Erreur = l;
        return false;
    }

private:
    std::string_view Octets;
    std::size_t Position = 0;
};

} // namespace

EmpreinteFichier EmpreinteDe(const std::string& chemin)
{
    struct stat infos {};
    // An empty path or a failed stat gives the default fingerprint, with Taille -1.
    if (chemin.empty() || ::stat(chemin.c_str(), &infos) != 0)
        return {};
    // The date is seconds times one billion plus the nanosecond part, so a rewrite within the same
    // second still changes it where the file system keeps nanoseconds.
    return {static_cast<std::int64_t>(infos.st_size),
            static_cast<std::int64_t>(infos.st_mtim.tv_sec) * 1000000000 + infos.st_mtim.tv_nsec};
}

std::string ContenuRecuperation(const Recuperation& r)
{
    std::string s;
    // The 256 extra bytes leave room for the header, keys, lengths and checksum line around the
    // variable fields.
    s.reserve(r.Programme.size() + r.Plan.size() + r.Nom.size() + r.CheminUtilisateur.size() + 256);
    s.append(Entete).append(std::to_string(Recuperation::Version)).append("\n");
    AjouteTexte(s, "nom", r.Nom);
    AjouteTexte(s, "fichier", r.CheminUtilisateur);
    AjouteNombre(s, "taille", r.Empreinte.Taille);
    AjouteNombre(s, "date", r.Empreinte.Date);
    AjouteNombre(s, "changement", r.DernierChangement);
    AjouteTexte(s, "programme", r.Programme);
    AjouteTexte(s, "plan", r.Plan);
    char somme[17];
    // The hash covers every byte written so far. LitRecuperation recomputes it over the same
    // prefix, whose length Lecteur::Lus gives once the plan field is read.
    const std::uint64_t h = Somme(s);
    // Sixteen lowercase hex digits, most significant nibble first: k = 0 takes bits 60 to 63, and
    // k = 15 takes bits 0 to 3.
    for (int k = 0; k < 16; ++k)
        somme[k] = "0123456789abcdef"[(h >> (60 - 4 * k)) & 0xF];
    somme[16] = 0;
    s.append("somme ").append(somme).append("\n");
    return s;
}

LectureRecuperation LitRecuperation(std::string_view octets, Recuperation& sortie)
{
    Lecteur l(octets);
    std::string_view ligne;
    // The prefix is tested on the raw bytes first, so a file without the header is Inconnue even
    // when it has no line feed at all.
    if (octets.substr(0, Entete.size()) != Entete)
        return LectureRecuperation::Inconnue;
    if (!l.Ligne(ligne))
        return l.Erreur;
    const std::string_view version = ligne.substr(Entete.size());
    int v = 0;
    const auto [p, e] = std::from_chars(version.data(), version.data() + version.size(), v);
    // The version must be a positive decimal that fills the rest of the header line:
    // "ZENTORA-RECUPERATION 1" gives 1.
    if (e != std::errc() || p != version.data() + version.size() || version.empty() || v < 1)
        return LectureRecuperation::Malformee;
    if (v > Recuperation::Version)
        return LectureRecuperation::VersionFuture;

    // Fields go into a local copy, so `sortie` is untouched on every failure.
    Recuperation r;
    if (!l.Texte("nom", r.Nom) || !l.Texte("fichier", r.CheminUtilisateur) ||
        !l.Nombre("taille", r.Empreinte.Taille) || !l.Nombre("date", r.Empreinte.Date) ||
        !l.Nombre("changement", r.DernierChangement) || !l.Texte("programme", r.Programme) ||
        !l.Texte("plan", r.Plan))
        return l.Erreur;
    const std::size_t couverts = l.Lus();
    if (!l.Ligne(ligne))
        return l.Erreur;
    // The checksum line must be "somme " plus exactly 16 characters, and it must be the last thing
    // in the file. Any byte after it makes the file Malformee.
    if (ligne.size() != 6 + 16 || ligne.substr(0, 6) != "somme " || !l.AuBout())
        return LectureRecuperation::Malformee;
    std::uint64_t attendue = 0;
    const std::string_view hex = ligne.substr(6);
    const auto [q, f] = std::from_chars(hex.data(), hex.data() + hex.size(), attendue, 16);
    if (f != std::errc() || q != hex.data() + hex.size())
        return LectureRecuperation::Malformee;
    // This test comes after the layout checks, so a file that is both cut and mis-summed reports
    // Tronquee or Malformee.
    if (attendue != Somme(octets.substr(0, couverts)))
        return LectureRecuperation::SommeFausse;
    // -1 marks a missing file. EmpreinteDe never produces a smaller size.
    if (r.Empreinte.Taille < -1)
        return LectureRecuperation::Malformee;
    sortie = std::move(r);
    return LectureRecuperation::Lue;
}

std::string TexteLectureRecuperation(LectureRecuperation lecture, Langue langue)
{
    switch (lecture) {
    case LectureRecuperation::Lue: return {};
    case LectureRecuperation::Inconnue:
        return TexteBilingue{"ce n'est pas un fichier de récupération", "not a recovery file"}.Selon(langue);
    case LectureRecuperation::VersionFuture:
        return TexteBilingue{"écrit par une version plus récente", "written by a later version"}.Selon(langue);
    case LectureRecuperation::Tronquee:
        return TexteBilingue{"le fichier est tronqué", "the file is cut short"}.Selon(langue);
    case LectureRecuperation::Malformee:
        return TexteBilingue{"le fichier est abîmé", "the file is damaged"}.Selon(langue);
    case LectureRecuperation::SommeFausse:
        return TexteBilingue{"la somme de contrôle du fichier est fausse", "the file's checksum is wrong"}.Selon(langue);
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

bool EcritRecuperation(const std::string& chemin, const Recuperation& r, const AvantEtape& avant)
{
    return EcritFichierSur(chemin, ContenuRecuperation(r), {}, avant);
}

bool LitOctets(const std::string& chemin, std::string& octets)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    octets.clear();
    char tampon[65536];
    ssize_t n = 0;
    // read returns 0 at end of file. An interrupted call is retried; any other failure leaves n
    // negative and leaves the loop.
    while ((n = ::read(fd, tampon, sizeof tampon)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        // Once the content passes twice TailleChampMax, reading stops with n still positive, so
        // the function answers false.
        if (n < 0 || octets.size() > 2 * TailleChampMax)
            break;
        octets.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // True only when the loop ended at end of file, not on an error or the size limit.
    return n == 0;
}

std::string DossierRecuperation()
{
    const char* etat = std::getenv("XDG_STATE_HOME");
    // A relative value is to be ignored, as for every XDG folder.
    if (etat && etat[0] == '/')
        return std::string(etat) + "/zentora-suite";
    const char* maison = std::getenv("HOME");
    // With HOME unset or empty the folder is /tmp/.local/state/zentora-suite.
    return std::string(maison && maison[0] ? maison : "/tmp") + "/.local/state/zentora-suite";
}

std::string NomVerrou(const std::string& cheminRecuperation)
{
    std::string nom = cheminRecuperation;
    // "x.recup" becomes "x.verrou". A path without the suffix keeps its whole name, so "x.txt"
    // gives "x.txt.verrou".
    if (nom.size() >= SuffixeRecuperation.size() &&
        std::string_view(nom).substr(nom.size() - SuffixeRecuperation.size()) == SuffixeRecuperation)
        nom.resize(nom.size() - SuffixeRecuperation.size());
    return nom.append(SuffixeVerrou);
}

} // namespace Zent::Fichier
