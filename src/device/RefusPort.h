#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zent {

// A process that has a file open.
struct Detenteur {
    int Pid = 0;
    std::string Nom; // its command name
};

// What the system says about the user and a port, asked only once a port
// would not open. The real one asks the kernel and the group database;
// tests give their own.
class SystemeDroits {
public:
    virtual ~SystemeDroits() = default;
    // What opening the port for reading and writing would meet, without
    // opening it: 0, or EACCES when the permissions refuse it.
    virtual int Permission(const std::string& chemin) const = 0;
    // The port file's group; none when it cannot be read.
    virtual std::optional<unsigned> GroupeFichier(const std::string& chemin) const = 0;
    virtual std::string NomGroupe(unsigned groupe) const = 0;
    virtual std::string Utilisateur() const = 0;
    // The groups this process runs with, fixed at login.
    virtual bool GroupeDuProcessus(unsigned groupe) const = 0;
    // The groups the database gives the user now, login or not.
    virtual bool InscritAuGroupe(unsigned groupe) const = 0;
    virtual bool SudoInstalle() const = 0;
    // The other processes that have the port open, as far as /proc shows them.
    virtual std::vector<Detenteur> Detenteurs(const std::string& chemin) const = 0;
};
const SystemeDroits& SystemeDroitsReel();

// Why a port would not open, when the cause is the user's to fix.
struct RefusPort {
    enum class Cause {
        HorsGroupe,          // not in the port's group: add the user, log in again
        ReconnexionAttendue, // added to the group, but this session predates it
        Interdit,            // refused for another reason than the group
        Occupe               // another program holds the port
    };
    Cause Genre = Cause::Interdit;
    std::string Port, Groupe, Utilisateur;
    bool Sudo = true;
    // The program holding the port; empty when the system does not show it.
    std::string Programme;
    int Pid = 0;
};

// EACCES and EBUSY explained; nothing for any other error.
std::optional<RefusPort> ExpliqueRefus(int erreur, const std::string& chemin, const SystemeDroits& systeme);

} // namespace Zent
