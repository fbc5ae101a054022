/*
 * Gives each known speed a divisor for each device. A lookup of an unknown speed falls back to the
 * values of the 9600 row. The two constant profiles hold every per-device difference, and ProfilDe
 * picks one of them.
 */
#include "device/ProfilLiaison.h"

namespace Zent {

namespace {

const struct {
    int baud, console, satelite;
} Diviseurs[] = {
    {4800, 1665, 255}, {9600, 832, 129}, {14400, 554, 86}, {19200, 416, 64},  {38400, 207, 32},
    {56000, 142, 21},  {57600, 138, 20}, {115200, 68, 10}, {128000, 61, 9},   {256000, 30, 4},
};

} // namespace

int VitesseConnue(int baud)
{
    for (const auto& d : Diviseurs)
        if (d.baud == baud)
            return baud;
    // A speed missing from the table becomes 9600.
    return 9600;
}

int DiviseurConsole(int baud)
{
    for (const auto& d : Diviseurs)
        if (d.baud == baud)
            return d.console;
    // The 9600 row's console divisor.
    return 832;
}

int DiviseurSatelite(int baud)
{
    for (const auto& d : Diviseurs)
        if (d.baud == baud)
            return d.satelite;
    // The 9600 row's satellite divisor.
    return 129;
}

const ProfilLiaison ProfilConsole{
    .Appareil = Variante::Console,
    .PortParDefaut = 2,
    .RestaureReglages = false,
    .AttenteSurTic = false,
    .PauseAvantVidage = 1000,
    .PauseAvantAcquitEcriture = 300,
    .PauseAvantOctetFin = 500,
    .QuitteModeProgrammation = false,
    .FinSansReponseGardeLePort = false,
    .HexaEnUneEcriture = true,
    .SignalePortFerme = false,
    .OctetsAdresse = 2,
    .OctetsDiviseur = 2,
    .Diviseur = DiviseurConsole,
};

const ProfilLiaison ProfilSatellite{
    .Appareil = Variante::Satellite,
    .PortParDefaut = 1,
    .RestaureReglages = true,
    .AttenteSurTic = true,
    .PauseAvantVidage = 1000,
    .PauseAvantAcquitEcriture = 10,
    .PauseAvantOctetFin = 200,
    .QuitteModeProgrammation = true,
    .FinSansReponseGardeLePort = true,
    .HexaEnUneEcriture = false,
    .SignalePortFerme = true,
    .OctetsAdresse = 1,
    .OctetsDiviseur = 1,
    .Diviseur = DiviseurSatelite,
};

const ProfilLiaison& ProfilDe(Variante variante)
{
    // Any value other than Console gets the satellite profile.
    return variante == Variante::Console ? ProfilConsole : ProfilSatellite;
}

} // namespace Zent
