#pragma once

#include <cstdint>

namespace Zent {

enum class Variante { Console, Satellite };

// What sets one device's link apart from the other's, as data: the link
// reads these fields and never asks which device it talks to.
struct ProfilLiaison {
    Variante Appareil;
    std::int32_t PortParDefaut;
    // Closing puts back the line settings found at opening.
    bool RestaureReglages;
    // Pauses wait on the tick instead of sleeping.
    bool AttenteSurTic;
    int PauseAvantVidage;
    int PauseAvantAcquitEcriture;
    int PauseAvantOctetFin;
    // The end of a connection first leaves the programming mode.
    bool QuitteModeProgrammation;
    // An end byte left unanswered keeps the port open and the connection on.
    bool FinSansReponseGardeLePort;
    // A hex value goes out in one write rather than one per character.
    bool HexaEnUneEcriture;
    // A closed port is said as such before the missing connection.
    bool SignalePortFerme;
    // Memory addresses and speed divisors: 2 bytes (high first) or 1.
    int OctetsAdresse;
    int OctetsDiviseur;
    int (*Diviseur)(int baud);
};

// The speed itself when the devices know it, else 9600.
int VitesseConnue(int baud);
int DiviseurConsole(int baud);
int DiviseurSatelite(int baud);

extern const ProfilLiaison ProfilConsole;
extern const ProfilLiaison ProfilSatellite;
const ProfilLiaison& ProfilDe(Variante variante);

} // namespace Zent
