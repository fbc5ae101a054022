/*
 * Explains why a port refused to open. The real SystemeDroits answers from access(), stat, the
 * user and group database, /proc/locks and the /proc descriptor links. ExpliqueRefus turns EBUSY
 * into Occupe with the first holder found. It sorts EACCES by how the port's group relates to the
 * process and to the user's database entry; any other error gets no explanation.
 */
#include "device/RefusPort.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sstream>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zent {

namespace {

namespace fs = std::filesystem;

class SystemeReel : public SystemeDroits {
public:
    int Permission(const std::string& chemin) const override
    {
        // Failures other than EACCES, such as a missing file, report 0, so only permission
        // refusals surface.
        return ::access(chemin.c_str(), R_OK | W_OK) == 0 ? 0 : (errno == EACCES ? EACCES : 0);
    }
    std::optional<unsigned> GroupeFichier(const std::string& chemin) const override
    {
        struct stat etat {};
        if (::stat(chemin.c_str(), &etat) != 0)
            return std::nullopt;
        return etat.st_gid;
    }
    std::string NomGroupe(unsigned groupe) const override
    {
        const group* g = ::getgrgid(groupe);
        // An unknown group id is shown as its number.
        return g ? g->gr_name : std::to_string(groupe);
    }
    std::string Utilisateur() const override
    {
        const passwd* p = ::getpwuid(::getuid());
        return p ? p->pw_name : std::to_string(::getuid());
    }
    bool GroupeDuProcessus(unsigned groupe) const override
    {
        // The effective group is checked first, then the supplementary list. The first getgroups
        // call only counts; a count of -1 leaves the vector empty and the loop does nothing.
        if (::getegid() == groupe)
            return true;
        const int n = ::getgroups(0, nullptr);
        std::vector<gid_t> groupes(static_cast<std::size_t>(n > 0 ? n : 0));
        const int lus = ::getgroups(n, groupes.data());
        for (int i = 0; i < lus; ++i)
            if (groupes[static_cast<std::size_t>(i)] == groupe)
                return true;
        return false;
    }
    bool InscritAuGroupe(unsigned groupe) const override
    {
        const passwd* p = ::getpwuid(::getuid());
        if (!p)
            return false;
        const std::string nom = p->pw_name;
        const gid_t principal = p->pw_gid;
        // getgrouplist reads the database, not the running process. When 64 slots are too few, it
        // fails and sets n to the needed count, so one retry at that size follows.
        int n = 64;
        std::vector<gid_t> groupes(static_cast<std::size_t>(n));
        if (::getgrouplist(nom.c_str(), principal, groupes.data(), &n) < 0) {
            groupes.resize(static_cast<std::size_t>(n));
            if (::getgrouplist(nom.c_str(), principal, groupes.data(), &n) < 0)
                return false;
        }
        for (int i = 0; i < n; ++i)
            if (groupes[static_cast<std::size_t>(i)] == groupe)
                return true;
        return false;
    }
    bool SudoInstalle() const override
    {
        // Only these two paths are checked.
        return ::access("/usr/bin/sudo", X_OK) == 0 || ::access("/bin/sudo", X_OK) == 0;
    }
    std::vector<Detenteur> Detenteurs(const std::string& chemin) const override
    {
        std::vector<Detenteur> detenteurs;
        std::error_code e;
        // Resolving symlinks yields the device node itself, which is what /proc/<pid>/fd links
        // point to. If resolution fails, nobody is named.
        const fs::path port = fs::canonical(chemin, e);
        struct stat etat {};
        if (e || ::stat(port.c_str(), &etat) != 0)
            return detenteurs;
        // The lock's owner first: a simulator or a terminal program may keep
        // the port open without holding it.
        for (const int pid : Verrous(etat))
            detenteurs.push_back({pid, Commande(pid)});
        const int moi = static_cast<int>(::getpid());
        // Another user's processes stay hidden: then nobody is named.
        for (const auto& processus : fs::directory_iterator("/proc", fs::directory_options::skip_permission_denied, e)) {
            const std::string nom = processus.path().filename().string();
            // Only numeric entries are processes; this process itself is skipped.
            if (nom.empty() || nom.find_first_not_of("0123456789") != std::string::npos || std::stoi(nom) == moi)
                continue;
            std::error_code ef;
            // A descriptor directory that cannot be read yields nothing, and the search moves on.
            for (const auto& fd : fs::directory_iterator(processus.path() / "fd", ef)) {
                std::error_code el;
                if (fs::read_symlink(fd.path(), el) != port || el)
                    continue;
                const int pid = std::stoi(nom);
                // A process already found through its lock is not listed twice.
                if (std::none_of(detenteurs.begin(), detenteurs.end(), [pid](const Detenteur& d) { return d.Pid == pid; }))
                    detenteurs.push_back({pid, Commande(pid)});
                // One matching descriptor is enough for each process.
                break;
            }
        }
        return detenteurs;
    }

private:
    static std::string Commande(int pid)
    {
        std::ifstream commande("/proc/" + std::to_string(pid) + "/comm");
        std::string nom;
        // An empty name when the process has gone or comm cannot be read.
        std::getline(commande, nom);
        return nom;
    }
    // The processes holding a lock on the file, from /proc/locks
    // ("1: FLOCK  ADVISORY  WRITE 2011 00:19:4 0 EOF").
    static std::vector<int> Verrous(const struct stat& etat)
    {
        std::vector<int> pids;
        std::ifstream verrous("/proc/locks");
        for (std::string ligne; std::getline(verrous, ligne);) {
            std::istringstream mots(ligne);
            std::string numero, genre, mode, acces, fichier;
            int pid = 0;
            // An entry whose second word is "->" is a process waiting for the lock, not holding
            // it.
            if (!(mots >> numero >> genre) || genre == "->")
                continue;
            if (!(mots >> mode >> acces >> pid >> fichier))
                continue;
            unsigned majeur = 0, mineur = 0;
            unsigned long inode = 0;
            // The file field is hex major:hex minor:decimal inode of the filesystem holding the
            // node. For example, "00:19:4" gives 0, 0x19 and 4, compared with the port's stat.
            if (std::sscanf(fichier.c_str(), "%x:%x:%lu", &majeur, &mineur, &inode) == 3 && inode == etat.st_ino &&
                majeur == major(etat.st_dev) && mineur == minor(etat.st_dev) && pid > 0)
                pids.push_back(pid);
        }
        return pids;
    }
};

} // namespace

const SystemeDroits& SystemeDroitsReel()
{
    // One instance, built on first use and shared by every caller.
    static const SystemeReel systeme;
    return systeme;
}

std::optional<RefusPort> ExpliqueRefus(int erreur, const std::string& chemin, const SystemeDroits& systeme)
{
    RefusPort refus;
    refus.Port = chemin;
    if (erreur == EBUSY) {
        refus.Genre = RefusPort::Cause::Occupe;
        const auto detenteurs = systeme.Detenteurs(chemin);
        if (!detenteurs.empty()) {
            // Lock owners are listed first, so the first holder is one of them when any exists.
            refus.Programme = detenteurs.front().Nom;
            refus.Pid = detenteurs.front().Pid;
        }
        return refus;
    }
    if (erreur != EACCES)
        return std::nullopt;
    // The user and sudo are reported for every EACCES.
    refus.Utilisateur = systeme.Utilisateur();
    refus.Sudo = systeme.SudoInstalle();
    const auto groupe = systeme.GroupeFichier(chemin);
    // A port of root's own group is not one a user is meant to join.
    if (!groupe || *groupe == 0 || systeme.GroupeDuProcessus(*groupe)) {
        refus.Genre = RefusPort::Cause::Interdit;
        return refus;
    }
    refus.Groupe = systeme.NomGroupe(*groupe);
    // In the database but not yet in this process's groups means the user was added after this
    // session began.
    refus.Genre = systeme.InscritAuGroupe(*groupe) ? RefusPort::Cause::ReconnexionAttendue : RefusPort::Cause::HorsGroupe;
    return refus;
}

} // namespace Zent
