/*
 * Saves a file so that its path names either the previous complete file or the new one. The new
 * bytes go first to a hidden temporary file beside the target and are flushed to disk. The
 * previous content is then copied the same way to the backup name. Only after that is the
 * temporary renamed over the target and the folder flushed. The helpers below build the temporary
 * name, write and read whole buffers across short or interrupted calls, and rename or clean up.
 * The caller's hook runs before each step and can stop the save there.
 */
#include "files/EcritureSure.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Zent::Fichier {

namespace {

// The folder part of a path, opened for the final flush: "/a/b" gives "/a", "/b" gives "/", and a
// bare "b" gives ".".
std::string Dossier(const std::string& chemin)
{
    const std::size_t barre = chemin.find_last_of('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

// Loops because write may take fewer bytes than asked; EINTR retries, while an error or a
// zero-byte write gives false.
bool EcritTout(int fd, std::string_view contenu)
{
    std::size_t faits = 0;
    while (faits < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + faits, contenu.size() - faits);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        faits += static_cast<std::size_t>(n);
    }
    return true;
}

// A new hidden file in the target's folder (so that the rename stays on
// one file system), holding `contenu` on disk; its path, or empty.
std::string Temporaire(const std::string& cible, std::string_view contenu, mode_t mode)
{
    const std::size_t barre = cible.find_last_of('/');
    const std::string debut = (barre == std::string::npos ? std::string() : cible.substr(0, barre + 1)) + "." +
                              cible.substr(barre == std::string::npos ? 0 : barre + 1) + ".";
    // Example: target "/d/show.prg" gives "/d/.show.prg.<pid>-0". O_EXCL makes a name already
    // taken move on to the next suffix, up to 100 tries; any other open error gives up at once.
    for (int essai = 0; essai < 100; ++essai) {
        const std::string chemin = debut + std::to_string(::getpid()) + "-" + std::to_string(essai);
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        bool ok = EcritTout(fd, contenu);
        // Flushed before closing so that the content is on disk before any rename points the
        // target at it; a failure of any of the three calls removes the file.
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (ok)
            return chemin;
        ::unlink(chemin.c_str());
        return {};
    }
    return {};
}

// Appends to contenu rather than clearing it. It is true only when read reached end of file; a
// read error ends the loop with n negative.
bool LitTout(const std::string& chemin, std::string& contenu)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char tampon[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, tampon, sizeof tampon)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        contenu.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return n == 0;
}

bool Remplace(const std::string& temporaire, const std::string& cible)
{
    if (::rename(temporaire.c_str(), cible.c_str()) == 0)
        return true;
    ::unlink(temporaire.c_str());
    return false;
}

} // namespace

std::string NomSauvegarde(const std::string& chemin)
{
    const std::size_t barre = chemin.find_last_of('/');
    const std::size_t point = chemin.find_last_of('.');
    // Examples: "/d/show.prg" gives "/d/show.Bak"; "/d.x/show", whose last dot lies in the folder,
    // gives "/d.x/show.Bak", as does a name with no dot at all.
    if (point == std::string::npos || (barre != std::string::npos && point < barre))
        return chemin + ".Bak";
    return chemin.substr(0, point + 1) + "Bak";
}

bool EcritFichierSur(const std::string& chemin, std::string_view contenu, const std::string& sauvegarde,
                     const AvantEtape& avant)
{
    const auto etape = [&avant](EtapeEcriture e) { return !avant || avant(e); };
    struct stat infos {};
    const bool existe = ::stat(chemin.c_str(), &infos) == 0;
    // A file saved again keeps its permissions; a new one gets the usual ones (umask).
    const mode_t mode = existe ? (infos.st_mode & 07777) : 0666;

    if (!etape(EtapeEcriture::Temporaire))
        return false;
    const std::string nouveau = Temporaire(chemin, contenu, mode);
    if (nouveau.empty())
        return false;
    if (existe)
        ::chmod(nouveau.c_str(), mode); // the umask must not change a kept mode
    // A backup name equal to the target, as NomSauvegarde gives for "show.Bak", skips the copy; a
    // file that did not exist has nothing to keep.
    if (existe && !sauvegarde.empty() && sauvegarde != chemin) {
        if (!etape(EtapeEcriture::Sauvegarde))
            return false;
        std::string ancien;
        // The show is never replaced without its previous version kept.
        const std::string copie = LitTout(chemin, ancien) ? Temporaire(sauvegarde, ancien, mode) : std::string();
        // Without a kept copy the new temporary is removed and the target stays untouched.
        if (copie.empty() || !Remplace(copie, sauvegarde)) {
            ::unlink(nouveau.c_str());
            return false;
        }
    }
    if (!etape(EtapeEcriture::Remplacement))
        return false;
    // Remplace removes the temporary if the rename fails, so nothing is left beside the target.
    if (!Remplace(nouveau, chemin))
        return false;
    if (!etape(EtapeEcriture::Dossier))
        return false;
    // Failing to open or flush the folder does not fail the save, since the rename has already
    // taken place.
    const int dossier = ::open(Dossier(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
    return true;
}

} // namespace Zent::Fichier
