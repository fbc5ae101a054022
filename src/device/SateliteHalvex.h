#pragma once

#include "device/Liaison.h"
#include "model/CQ31.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Zent {

inline constexpr std::uint8_t AdresseNumSerieSat = 120;
inline constexpr std::uint8_t AdresseVersionMajeure = 126;
inline constexpr std::uint8_t AdresseVersionMineure = 127;
inline constexpr std::uint8_t AdresseTableVoies = 135;
inline constexpr std::uint16_t VoieAucune = 610; // what the module stores for an output without channel

// The satellite side of the protocol over the link of one satellite:
// programming mode, identity, versions, byte memory and the channel table.
class SateliteHalvex {
public:
    SateliteHalvex(Sate::CQ31& satelite, std::unique_ptr<PortSerie> port, Horloge& horloge);

    Liaison& Lien() { return LaLiaison; }
    CodeRetour GetDerniereErreur() const { return LaLiaison.GetDerniereErreur(); }

    CodeRetour EntreModeProgrammation();
    CodeRetour LitTypeAppareil(std::array<char, 4>& type) { return LaLiaison.LitTypeAppareil(type); }
    CodeRetour VerifieTypeAppareil() { return LaLiaison.VerifieTypeAppareil(Sate::TypeAppareilSatelite); }
    CodeRetour LitVersionCarte(int& version);
    CodeRetour LitOctetMemoire(std::uint8_t adresse, std::uint8_t& v) { return LaLiaison.LitOctetMemoire(adresse, v); }
    CodeRetour EcritOctetMemoire(std::uint8_t adresse, std::uint8_t v) { return LaLiaison.EcritOctetMemoire(adresse, v); }
    CodeRetour LitMotMemoire(std::uint8_t adresse, std::uint16_t& mot) { return LaLiaison.LitMotMemoire(adresse, mot); }
    CodeRetour EcritMotMemoire(std::uint8_t adresse, std::uint16_t mot) { return LaLiaison.EcritMotMemoire(adresse, mot); }
    CodeRetour LitNumeroSerie(std::uint32_t& numero) { return LaLiaison.LitNumeroSerie(AdresseNumSerieSat, numero); }
    CodeRetour LitVersionLogiciel(int& majeure, int& mineure);
    void DebutEcritureTableVoies();
    CodeRetour SuiteEcritureTableVoies();
    bool TableVoiesEcrite() const { return Sortie >= Sate::NbLigneSatelite; }
    // One output's word, written or read back out of the cursor's order.
    std::uint16_t MotSortie(std::uint32_t sortie) const;
    CodeRetour EcritSortie(std::uint32_t sortie);
    // `conforme` when the word read holds what the table asks.
    CodeRetour RelitSortie(std::uint32_t sortie, bool& conforme);

private:
    CodeRetour Verifie();
    Sate::CQ31& LeSatelite;
    Liaison LaLiaison;
    std::uint32_t Sortie = Sate::NbLigneSatelite;
    int Adresse = AdresseTableVoies;
};

} // namespace Zent
