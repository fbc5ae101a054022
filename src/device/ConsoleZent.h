#pragma once

#include "device/Liaison.h"
#include "model/CQ52.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zent {

inline constexpr int NbEmplacements = 4;
inline constexpr std::size_t LgNomEmplacement = 25;
inline constexpr std::uint16_t AdresseMotPasse = 0x0002;
inline constexpr std::uint16_t AdresseNumeroSerie = 0x03F8;
inline constexpr std::uint16_t AdresseNombreListe = 0x2804;
inline constexpr std::uint16_t AdresseListe = 0x2805;
std::uint16_t BaseEmplacement(int emplacement);

// The console side of the protocol over the link of a firing program: the
// console's identity, its two memories, the four program slots and the
// satellite search list. The link lives as long as this object.
class ConsoleZent {
public:
    ConsoleZent(CQ52& programme, std::unique_ptr<PortSerie> port, Horloge& horloge);

    Liaison& Lien() { return LaLiaison; }
    CQ52& Programme() { return LeProgramme; }
    CodeRetour GetDerniereErreur() const { return LaLiaison.GetDerniereErreur(); }
    // The link with the program's port number.
    CodeRetour Connecte(int secondes);
    CodeRetour Deconnecte() { return LaLiaison.Deconnecte(); }

    CodeRetour LitTypeAppareil(std::array<char, 4>& type) { return LaLiaison.LitTypeAppareil(type); }
    CodeRetour VerifieTypeAppareil() { return LaLiaison.VerifieTypeAppareil("Q52"); }
    CodeRetour LitOctetMemoire(std::uint16_t adresse, std::uint8_t& v) { return LaLiaison.LitOctetMemoire(adresse, v); }
    CodeRetour EcritOctetMemoire(std::uint16_t adresse, std::uint8_t v) { return LaLiaison.EcritOctetMemoire(adresse, v); }
    CodeRetour LitMotMemoire(std::uint16_t adresse, std::uint16_t& mot) { return LaLiaison.LitMotMemoire(adresse, mot); }
    CodeRetour EcritMotMemoire(std::uint16_t adresse, std::uint16_t mot) { return LaLiaison.EcritMotMemoire(adresse, mot); }
    CodeRetour LitBloc(std::uint16_t adresse, std::uint8_t* tampon, int nombre);
    CodeRetour EcritBloc(std::uint16_t adresse, const std::uint8_t* tampon, int nombre);
    CodeRetour LitNumeroSerie(std::uint32_t& numero) { return LaLiaison.LitNumeroSerie(AdresseNumeroSerie, numero); }
    // `entame` turns true once a byte of the new code has been sent: from
    // then on a failure may leave the console with half of each code.
    CodeRetour EcritMotPasseTir(std::uint16_t motPasse, bool& entame);
    CodeRetour LitMotPasseTir(std::uint16_t& motPasse) { return LitMotMemoire(AdresseMotPasse, motPasse); }

    bool IndexEmplacementValide(int emplacement);
    bool EmplacementProgramme(int emplacement);
    CodeRetour EcritMarqueEmplacement(int emplacement, std::uint8_t valeur);
    // The three marker bytes as the console holds them.
    CodeRetour LitMarqueEmplacement(int emplacement, std::array<std::uint8_t, 3>& marque);
    // ErrRelecture unless the three bytes read back are the value.
    CodeRetour VerifieMarqueEmplacement(int emplacement, std::uint8_t valeur);
    CodeRetour LitNomEmplacement(int emplacement, std::array<char, LgNomEmplacement>& nom);
    CodeRetour EcritNomEmplacement(int emplacement, const std::string& texte);
    // ErrRelecture unless the 25 bytes read back are those the text writes.
    CodeRetour VerifieNomEmplacement(int emplacement, const std::string& texte);
    CodeRetour EcritVoiesSecoursEmplacement(int emplacement);
    CodeRetour VerifieVoiesSecoursEmplacement(int emplacement);
    std::array<std::uint8_t, 4> CodeEntreeTir(std::int32_t index) const;
    CodeRetour EcritPageTirs(int emplacement, std::int32_t& debut);
    CodeRetour VerifiePageTirs(int emplacement, std::int32_t& debut);
    const std::array<char, LgNomEmplacement>& NomEnCache(int emplacement) const
    {
        return Noms[static_cast<std::size_t>(emplacement)];
    }

    // The list read lands in the program's list only once the console's
    // whole list is read: a read cut halfway leaves it as it was. False at
    // the end and after a failure (the last error tells which).
    CodeRetour DebutLectureListe();
    bool SuiteLectureListe();
    // The numbers of the last whole read that the list refused (out of the
    // accepted ranges, repeated or past 100).
    std::size_t NumerosEcartes() const { return Ecartes; }
    CodeRetour DebutEcritureListe();
    bool SuiteEcritureListe();
    // Whether the last chunk sent was the final count (the list may then be
    // whole or empty) rather than numbers (the count is still 0).
    bool CompteFinalEnvoye() const { return CompteFinal; }

private:
    // Slot and start index of a page of shot entries: Succes, ErrIndexEmplacement or ErrIndexHorsTable.
    CodeRetour VerifiePage(int emplacement, std::int32_t debut);
    std::uint16_t AdresseTirs(int emplacement, std::int32_t debut) const;
    int EntreesDansPage(std::uint16_t adresse) const;

    CQ52& LeProgramme;
    Liaison LaLiaison;
    std::array<std::array<char, LgNomEmplacement>, NbEmplacements> Noms{};
    int NombreListeConsole = 0;
    int EntreesLues = 0;
    std::vector<std::uint32_t> NumerosLus;
    std::size_t Ecartes = 0;
    std::vector<std::uint8_t> TamponListe;
    bool CompteFinal = false;
    std::size_t OctetsEcrits = 0;
    bool EcritureListeEnCours = false;
};

} // namespace Zent
