#pragma once

#include "modeles/ModeleAppareil.h"

#include <climits>
#include <utility>

namespace Modeles {

// The firing console: a 1 KiB configuration memory (serial number at
// 0x3F8, password at 2) read and written a byte at a time, and a 12 KiB
// program memory (four slots from 0x80, 0xA00 each; the search list at
// 0x2804) read and written in blocks.
class ModeleConsole : public ModeleAppareil {
public:
    explicit ModeleConsole(Horloge& horloge);

    std::vector<std::uint8_t> Programme, Configuration;
    bool Silencieuse = false;

    // Read-backs that come back wrong: the backup channels; a shot entry
    // (entry -> times); once the slot is written, its marker while it holds
    // 0 (the clearing) and while it holds a marker (the final one), its name.
    int RelecturesSecoursFaussees = 0;
    std::map<int, int> EntreesFaussees;
    int RelecturesVidageFaussees = 0, RelecturesMarqueFaussees = 0, RelecturesNomFaussees = 0;
    int PageCorrompue = -1; // the next read of a block starting in this 128-byte page comes back wrong (once)
    int LecturesInstables = 0; // the next N block reads each come back with another byte wrong
    // Faults of the N-th block write (from 1): refused (not stored, 0x85);
    // the line goes once its data came, before it is stored; the line goes
    // once it is stored; it is stored and its acknowledgement is wrong.
    int EcritureRefusee = -1, EcritureCoupee = -1, AckCoupe = -1, AckFaux = -1;
    // The line goes in the N-th block write after this many of its data
    // bytes (as many as it has or more: stored, then the line goes).
    int CoupureDansEcriture = -1, OctetsAvantCoupure = 0;
    int EcrituresConfigPerdues = 0; // configuration byte writes acknowledged but not kept, at any address
    int RaccrocheAuBloc = -1;       // the line goes when this block command (1 = first) arrives

    // What the host did: block commands, reads and writes.
    int NbCommandesBloc = 0;
    // Memory-write commands (0x8B, 0x99) begun by the host, whole or cut, stored or not.
    int CommandesEcriture = 0;
    std::vector<std::uint16_t> Ecritures;              // the address of each block write, in order
    std::vector<std::vector<std::uint8_t>> Donnees;    // the bytes of each block write stored
    std::vector<std::pair<char, std::uint16_t>> Blocs; // 'W' or 'R' and its address, in order

    void SetSerie(std::uint32_t n);
    void SetMotPasse(std::uint16_t mot);
    void SetEmplacement(int k, std::uint8_t marque, const std::string& nom);
    void SetListe(std::uint8_t compte, const std::vector<std::uint32_t>& numeros);

protected:
    bool Muet() const override { return Silencieuse; }
    std::size_t Taille(const std::vector<std::uint8_t>& commande) const override;
    void EnCours(const std::vector<std::uint8_t>& commande) override;
    void Execute(const std::vector<std::uint8_t>& commande) override;
    int VitesseDuDiviseur(int diviseur) const override;

private:
    void LitBloc(int n, int adresse);
    void EcritBloc(const std::vector<std::uint8_t>& commande, int n, int adresse);
    int Fausse(int adresse, int n);
};

} // namespace Modeles
