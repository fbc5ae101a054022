#pragma once

#include <cstdint>

namespace Zent {

// Every result code of the system, one type for all: the firing program,
// the satellites of a document, the serial link and the device protocols.
// Operating-system error numbers pass through unchanged. The numbers reach
// the user and the command line, so they must never change.
using CodeRetour = std::uint32_t;

inline constexpr CodeRetour Succes = 0;

// Firing program
inline constexpr CodeRetour ErrIndexHorsTable = 100012;
inline constexpr CodeRetour ErrTirInactif = 100013;
inline constexpr CodeRetour ErrVoieInvalide = 100014;
inline constexpr CodeRetour ErrRetardHorsLimites = 100015;
inline constexpr CodeRetour ErrTempsHorsBornes = 100016;
inline constexpr CodeRetour ErrValeurAjustee = 100017;
inline constexpr CodeRetour ErrTempsSuivantsDeplaces = 100018;
inline constexpr CodeRetour ErrRetardIncoherent = 100019;
inline constexpr CodeRetour ErrIndexSecours = 100022;
inline constexpr CodeRetour ErrVoieDeSecours = 100023;
inline constexpr CodeRetour ErrVoieDejaUtilisee = 100025;
inline constexpr CodeRetour ErrProgrammePlein = 100027;

// Satellites of a document (the check of a new satellite)
inline constexpr CodeRetour ErrNomSatVide = 11;
inline constexpr CodeRetour AvertNumSerieVide = 12;
inline constexpr CodeRetour ErrSoixantaineInconnue = 13;
inline constexpr CodeRetour ErrNomSatExiste = 100030;
inline constexpr CodeRetour ErrNumSerieSatExiste = 100031;

// Serial link and device protocols
inline constexpr CodeRetour ErrBlocVide = 232;
inline constexpr CodeRetour ErrPasDeConnexion = 100001;
inline constexpr CodeRetour ErrSilence = 100002;
inline constexpr CodeRetour ErrPasAck = 100003;
inline constexpr CodeRetour ErrHorsModeProgrammation = 100005;
inline constexpr CodeRetour ErrTableVoiesFinie = 100007;
inline constexpr CodeRetour ErrRelecture = 100008;
inline constexpr CodeRetour ErrPortFerme = 100020;
inline constexpr CodeRetour ErrTypeAppareil = 100024;
inline constexpr CodeRetour ErrIndexEmplacement = 100026;
inline constexpr CodeRetour ErrListeConsoleTropLongue = 100031;

// The console's search list
inline constexpr CodeRetour ErrNumSerieHorsPlages = 100024; // same number as ErrTypeAppareil
inline constexpr CodeRetour ErrListePleine = 100029;
inline constexpr CodeRetour ErrNumSerieDansListe = 100030; // same number as ErrNomSatExiste

} // namespace Zent
