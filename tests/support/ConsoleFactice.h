#pragma once

#include "support/AppareilFactice.h"

#include "device/SourcePorts.h"

#include <cstdint>
#include <deque>
#include <string>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZentTest {

// A console behind a port, in the process: it answers the host's commands
// from its two memories as soon as they are written, so whole workflows run
// without a line or a sleep. Faults are set by the test.
class ConsoleFactice : public AppareilFactice {
public:
    explicit ConsoleFactice(HorlogeFactice& horloge) : AppareilFactice(horloge)
    {
        Programme.assign(0x3000, 0);
        Configuration.assign(1024, 0);
        SetSerie(400000001);
    }

    std::vector<std::uint8_t> Programme, Configuration;
    std::string Type = "Q52";
    bool Silencieuse = false;
    int RelecturesSecoursFaussees = 0; // read-backs of the backup channels that come back wrong
    std::map<int, int> EntreesFaussees; // shot entry -> read-backs that come back wrong
    // Marker read-backs that come back wrong, once the slot is written: while
    // it holds 0 (the clearing), and while it holds a marker (the final one).
    int RelecturesVidageFaussees = 0, RelecturesMarqueFaussees = 0;
    int RelecturesNomFaussees = 0;    // name reads, once the slot is written, that come back wrong
    std::vector<std::uint16_t> Ecritures; // the address of each block write, in order
    std::vector<std::vector<std::uint8_t>> Donnees; // the bytes of each block write
    // Every block command in order: 'W' or 'R' and its address.
    std::vector<std::pair<char, std::uint16_t>> Blocs;
    // Faults of the N-th block write (from 1): refused (not stored, no ACK);
    // the line goes before it is stored; the line goes once it is stored.
    int EcritureRefusee = -1, EcritureCoupee = -1, AckCoupe = -1;
    int AckFaux = -1; // the N-th block write is stored, its ACK comes back wrong
    int EcrituresConfigPerdues = 0; // configuration byte writes acknowledged but not kept
    int RaccrocheAuBloc = -1;       // the line goes away when this block command (1 = first) arrives
    int NbCommandesBloc = 0; // block commands received, reads and writes

    void SetSerie(std::uint32_t n)
    {
        for (int i = 0; i < 4; ++i)
            Configuration[0x3F8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    }
    void SetEmplacement(int k, std::uint8_t marque, const std::string& nom)
    {
        const std::size_t base = 0x80 + 0xA00 * static_cast<std::size_t>(k);
        Programme[base] = Programme[base + 1] = Programme[base + 2] = marque;
        for (std::size_t i = 0; i < 25; ++i)
            Programme[base + 3 + i] = i < nom.size() ? static_cast<std::uint8_t>(nom[i]) : 0;
    }
    void SetListe(std::uint8_t compte, const std::vector<std::uint32_t>& numeros)
    {
        Programme[0x2804] = compte;
        for (std::size_t i = 0; i < numeros.size(); ++i)
            for (int b = 0; b < 4; ++b)
                Programme[0x2805 + 4 * i + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(numeros[i] >> (8 * b));
    }

private:
    void Traite() override
    {
        while (!Entree.empty()) {
            const std::uint8_t c = Entree.front();
            std::size_t taille = 1;
            if (c == 0x9E || c == 0x89)
                taille = 5;
            else if (c == 0x8B || c == 0x98)
                taille = 7;
            else if (c == 0x99)
                taille = Entree.size() >= 3 ? 7 + 2 * static_cast<std::size_t>(Hexa(1)) : 7;
            if (Entree.size() < taille)
                return;
            if (c == 0x80 || Connectee)
                Commande(c);
            Entree.erase(Entree.begin(), Entree.begin() + static_cast<long>(taille));
        }
    }

    void Commande(std::uint8_t c)
    {
        if ((c == 0x98 || c == 0x99) && ++NbCommandesBloc == RaccrocheAuBloc) {
            Raccroche = true;
            return;
        }
        switch (c) {
        case 0x80:
            if (!Silencieuse) {
                Sortie.push_back(0x81);
                Connectee = true;
            }
            break;
        case 0x04:
            Sortie.push_back(0x84);
            Connectee = false;
            break;
        case 0x86:
            for (char t : Type.substr(0, 3))
                EnvoieHexa(static_cast<std::uint8_t>(t));
            break;
        case 0x9E:
            Sortie.push_back(0x84);
            Sortie.push_back(0x00);
            break;
        case 0x89:
            EnvoieHexa(Configuration[static_cast<std::size_t>((Hexa(1) << 8 | Hexa(3)) & 0x3FF)]);
            break;
        case 0x8B:
            if (EcrituresConfigPerdues > 0)
                --EcrituresConfigPerdues;
            else
                Configuration[static_cast<std::size_t>((Hexa(1) << 8 | Hexa(3)) & 0x3FF)] = static_cast<std::uint8_t>(Hexa(5));
            Sortie.push_back(0x84);
            break;
        case 0x98: {
            const int n = Hexa(1), adresse = Hexa(3) | Hexa(5) << 8;
            Blocs.emplace_back('R', static_cast<std::uint16_t>(adresse));
            const int faux = Fausse(adresse, n);
            for (int i = 0; i < n; ++i) {
                const auto a = static_cast<std::size_t>(adresse + i);
                std::uint8_t o = a < Programme.size() ? Programme[a] : 0;
                if (i == faux)
                    o ^= 0x01;
                EnvoieHexa(o);
            }
            break;
        }
        case 0x99: {
            const int n = Hexa(1), adresse = Hexa(3) | Hexa(5) << 8;
            Ecritures.push_back(static_cast<std::uint16_t>(adresse));
            Blocs.emplace_back('W', static_cast<std::uint16_t>(adresse));
            const int rang = static_cast<int>(Ecritures.size());
            if (rang == EcritureCoupee) {
                Raccroche = true;
                break;
            }
            if (rang == EcritureRefusee) {
                Sortie.push_back(0x85);
                break;
            }
            std::vector<std::uint8_t> donnees;
            for (int i = 0; i < n; ++i)
                donnees.push_back(static_cast<std::uint8_t>(Hexa(7 + 2 * static_cast<std::size_t>(i))));
            for (int i = 0; i < n; ++i)
                if (const auto a = static_cast<std::size_t>(adresse + i); a < Programme.size())
                    Programme[a] = donnees[static_cast<std::size_t>(i)];
            Donnees.push_back(std::move(donnees));
            if (rang == AckCoupe) {
                Raccroche = true;
                break;
            }
            Sortie.push_back(rang == AckFaux ? 0x00 : 0x84);
            break;
        }
        default:
            break; // acknowledgements of read characters
        }
    }

    // The byte of this read that comes back wrong, -1 none.
    int Fausse(int adresse, int n)
    {
        const int decalage = (adresse - 0x80) % 0xA00;
        if (decalage == 28 && n == 8 && RelecturesSecoursFaussees > 0) {
            --RelecturesSecoursFaussees;
            return 0;
        }
        if (!Ecritures.empty() && decalage == 0 && n == 3) {
            int& fois = Programme[static_cast<std::size_t>(adresse)] == 0 ? RelecturesVidageFaussees : RelecturesMarqueFaussees;
            if (fois > 0) {
                --fois;
                return 0;
            }
        }
        if (!Ecritures.empty() && decalage == 3 && n == 25 && RelecturesNomFaussees > 0) {
            --RelecturesNomFaussees;
            return 24;
        }
        for (auto& [entree, fois] : EntreesFaussees) {
            const int octet = 36 + 4 * entree - decalage;
            if (decalage >= 36 && fois > 0 && octet >= 0 && octet < n) {
                --fois;
                return octet;
            }
        }
        return -1;
    }
};

// A port object that hands everything to a console the test keeps, so the
// console outlives the device object that a dialog destroys after its run.
class PortRelais : public Zent::PortSerie {
public:
    explicit PortRelais(Zent::PortSerie& cible) : Cible(cible) {}
    int Ouvre(const std::string& chemin) override { return Cible.Ouvre(chemin); }
    int Ferme(bool restaure) override { return Cible.Ferme(restaure); }
    bool Ouvert() const override { return Cible.Ouvert(); }
    int SetVitesse(int baud) override { return Cible.SetVitesse(baud); }
    int Purge() override { return Cible.Purge(); }
    int Ecrit(const std::uint8_t* o, std::size_t n, int d) override { return Cible.Ecrit(o, n, d); }
    Zent::Lecture Lit(std::uint8_t& o, int d, int& e) override { return Cible.Lit(o, d, e); }

private:
    Zent::PortSerie& Cible;
};

// The devices of a workshop, each behind its own path: the port object
// talks to the device whose path it opens (no device there: ENOENT).
class PortAtelier : public Zent::PortSerie {
public:
    explicit PortAtelier(std::map<std::string, Zent::PortSerie*>& appareils) : Appareils(appareils) {}
    int Ouvre(const std::string& chemin) override
    {
        const auto it = Appareils.find(chemin);
        Cible = it == Appareils.end() ? nullptr : it->second;
        return Cible ? Cible->Ouvre(chemin) : 2;
    }
    int Ferme(bool restaure) override { return Cible ? Cible->Ferme(restaure) : 0; }
    bool Ouvert() const override { return Cible && Cible->Ouvert(); }
    int SetVitesse(int baud) override { return Cible ? Cible->SetVitesse(baud) : 9; }
    int Purge() override { return Cible ? Cible->Purge() : 9; }
    int Ecrit(const std::uint8_t* o, std::size_t n, int d) override { return Cible ? Cible->Ecrit(o, n, d) : 9; }
    Zent::Lecture Lit(std::uint8_t& o, int d, int& e) override
    {
        if (Cible)
            return Cible->Lit(o, d, e);
        e = 9; // EBADF
        return Zent::Lecture::Erreur;
    }

private:
    std::map<std::string, Zent::PortSerie*>& Appareils;
    Zent::PortSerie* Cible = nullptr;
};

// One port, the maker's bridge.
class SourcePontFictive : public Zent::SourcePorts {
public:
    std::vector<Zent::PortTrouve> ports{{"/dev/ttyFICTIF0", true}};
    std::optional<std::vector<Zent::PortTrouve>> Ports() override { return ports; }
};

} // namespace ZentTest
