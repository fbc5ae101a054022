/*
 * Ties recovery copies of open shows to running editors through flock'd lock files beside them.
 * NouvelleRecuperation picks an unused random name and locks it. ListeRecuperations collects the
 * copies whose lock no one holds, keeping those locks, and clears lock files and temporaries left
 * by editors that died. SupprimeRecuperation removes a copy, then its lock. VerrouFichier owns one
 * lock: moving transfers it, while destruction or Relache frees it.
 */
#include "files/VerrouRecuperation.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zent::Fichier {

namespace {

bool FinitPar(const std::string& s, std::string_view fin)
{
    // Strictly longer, so a name that is only the suffix does not count.
    return s.size() > fin.size() && std::string_view(s).substr(s.size() - fin.size()) == fin;
}

bool CreeDossiers(const std::string& dossier)
{
    // Starts at 1 so a leading "/" makes no empty prefix: "/a/b" creates "/a" then "/a/b", and an
    // existing folder is fine.
    for (std::size_t barre = dossier.find('/', 1);; barre = dossier.find('/', barre + 1)) {
        const std::string partie = dossier.substr(0, barre);
        if (::mkdir(partie.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (barre == std::string::npos)
            return true;
    }
}

} // namespace

// The source is left with -1, so its destructor closes nothing.
VerrouFichier::VerrouFichier(VerrouFichier&& autre) noexcept : Fd(std::exchange(autre.Fd, -1)), Nom(std::move(autre.Nom)) {}

VerrouFichier& VerrouFichier::operator=(VerrouFichier&& autre) noexcept
{
    if (this != &autre) {
        Relache();
        Fd = std::exchange(autre.Fd, -1);
        Nom = std::move(autre.Nom);
    }
    return *this;
}

VerrouFichier VerrouFichier::Prend(const std::string& chemin, bool nouveau)
{
    VerrouFichier v;
    // The file may be removed between open and flock by the owner that just
    // let go: the lock then holds a file no one else can see, so try again.
    for (int essai = 0; essai < 5; ++essai) {
        const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (nouveau ? O_EXCL : 0), 0600);
        if (fd < 0)
            return v;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return v;
        }
        struct stat ouvert {}, nomme {};
        // The lock counts only if the path still names the file that was locked; otherwise the
        // name was removed or replaced meanwhile.
        if (::fstat(fd, &ouvert) == 0 && ::stat(chemin.c_str(), &nomme) == 0 && ouvert.st_dev == nomme.st_dev &&
            ouvert.st_ino == nomme.st_ino) {
            v.Fd = fd;
            v.Nom = chemin;
            return v;
        }
        ::close(fd);
        // No retry with nouveau: the caller tries another name instead.
        if (nouveau)
            return v;
    }
    return v;
}

void VerrouFichier::Relache()
{
    if (Fd >= 0)
        ::close(Fd);
    Fd = -1;
    Nom.clear();
}

void VerrouFichier::Supprime()
{
    // Unlinked while still locked, so an editor that opened the old file fails the identity check
    // in Prend.
    if (Fd >= 0)
        ::unlink(Nom.c_str());
    Relache();
}

namespace {

// The temporary files a write of `copie` cut short by a crash left beside
// it (the writer names them ".NAME.pid-n"); only called under its lock.
void SupprimeTemporaires(const std::string& dossier, const std::vector<std::string>& caches, const std::string& copie)
{
    std::string debut(1, '.');
    // copie "/d/X" gives the prefix ".X.", which temporaries such as ".X.123-4" match.
    debut.append(copie, copie.find_last_of('/') + 1).push_back('.');
    for (const std::string& nom : caches)
        if (nom.compare(0, debut.size(), debut) == 0)
            ::unlink((dossier + "/" + nom).c_str());
}

} // namespace

std::vector<FichierRecupere> ListeRecuperations(const std::string& dossier)
{
    std::vector<std::string> noms, verrous, caches;
    if (DIR* d = ::opendir(dossier.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string nom = e->d_name;
            // Dotted names, "." and ".." included, are kept only to find temporaries.
            if (nom[0] == '.')
                caches.push_back(nom);
            else if (FinitPar(nom, SuffixeRecuperation))
                noms.push_back(dossier + "/" + nom);
            else if (FinitPar(nom, SuffixeVerrou))
                verrous.push_back(dossier + "/" + nom);
        }
        ::closedir(d);
    }
    // Sorted for the binary_search below and for the order of the result.
    std::sort(noms.begin(), noms.end());
    // A lock with no copy: an editor died after taking it and before its
    // first copy landed. Nothing to recover; once its lock is ours and the
    // copy still absent, it goes.
    for (const std::string& chemin : verrous) {
        const std::string copie =
            chemin.substr(0, chemin.size() - SuffixeVerrou.size()) + std::string(SuffixeRecuperation);
        if (std::binary_search(noms.begin(), noms.end(), copie))
            continue;
        VerrouFichier verrou = VerrouFichier::Prend(chemin);
        struct stat infos {};
        // Not held means a running editor owns it; the copy is checked again under the lock, in
        // case its owner wrote it meanwhile.
        if (verrou.Tenu() && ::stat(copie.c_str(), &infos) != 0 && errno == ENOENT) {
            SupprimeTemporaires(dossier, caches, copie);
            verrou.Supprime();
        }
    }
    std::vector<FichierRecupere> liste;
    for (const std::string& chemin : noms) {
        // Not held means another editor holds it or it cannot be opened, and the copy is skipped.
        VerrouFichier verrou = VerrouFichier::Prend(NomVerrou(chemin));
        if (!verrou.Tenu())
            continue;
        FichierRecupere f;
        f.Chemin = chemin;
        std::string octets;
        if (!LitOctets(chemin, octets)) {
            // Gone while we took the lock: its owner removed it, and our
            // open may have made its lock file again.
            if (errno == ENOENT) {
                verrou.Supprime();
                continue;
            }
            f.Illisible = true;
        } else {
            f.Lecture = LitRecuperation(octets, f.Contenu);
        }
        SupprimeTemporaires(dossier, caches, chemin);
        // The lock moves into the entry: the copy stays this process's until the caller drops it.
        f.Verrou = std::move(verrou);
        liste.push_back(std::move(f));
    }
    return liste;
}

std::pair<std::string, VerrouFichier> NouvelleRecuperation(const std::string& dossier)
{
    if (dossier.empty() || !CreeDossiers(dossier))
        return {};
    std::random_device aleas;
    // Two random_device draws and the pid seed the generator, so editors started together are
    // unlikely to draw the same names.
    std::mt19937_64 tirage((static_cast<std::uint64_t>(aleas()) << 32) ^ aleas() ^ static_cast<std::uint64_t>(::getpid()));
    for (int essai = 0; essai < 20; ++essai) {
        char nom[32];
        const std::uint64_t n = tirage();
        for (int k = 0; k < 16; ++k)
            nom[k] = "0123456789abcdef"[(n >> (60 - 4 * k)) & 0xF];
        nom[16] = 0;
        const std::string chemin = dossier + "/feu-" + nom + std::string(SuffixeRecuperation);
        struct stat infos {};
        if (::stat(chemin.c_str(), &infos) == 0)
            continue;
        // With nouveau, an existing lock file is refused, so two editors never share a name even
        // before either copy exists.
        VerrouFichier verrou = VerrouFichier::Prend(NomVerrou(chemin), true);
        if (verrou.Tenu())
            return {chemin, std::move(verrou)};
    }
    return {};
}

void SupprimeRecuperation(const std::string& chemin, VerrouFichier& verrou)
{
    if (!chemin.empty()) {
        ::unlink(chemin.c_str());
        const std::size_t barre = chemin.find_last_of('/');
        if (barre != std::string::npos) {
            // Syncing the folder makes the removal durable before the lock file goes.
            const int d = ::open(chemin.substr(0, barre).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (d >= 0) {
                ::fsync(d);
                ::close(d);
            }
        }
    }
    verrou.Supprime();
}

} // namespace Zent::Fichier
