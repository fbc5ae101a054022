/*
 * Drives a satellite over a Liaison built in Satellite mode and forwards memory access to it. It
 * writes the CQ31 model's channel table as one 16-bit word per output, starting at address 135.
 * The cursor (Sortie, Adresse) starts past the last output, so SuiteEcritureTableVoies fails until
 * DebutEcritureTableVoies has reset it.
 */
#include "device/SateliteHalvex.h"


namespace Zent {

SateliteHalvex::SateliteHalvex(Sate::CQ31& satelite, std::unique_ptr<PortSerie> port, Horloge& horloge)
    : LeSatelite(satelite), LaLiaison(Variante::Satellite, std::move(port), horloge)
{
}

CodeRetour SateliteHalvex::Verifie() { return LaLiaison.VerifieConnexion(); }

CodeRetour SateliteHalvex::EntreModeProgrammation()
{
    // Every command first checks the connection and passes back any nonzero code.
    if (std::uint32_t c = Verifie(); c != 0)
        return c;
    if (std::uint32_t c = LaLiaison.CommandeAck(0x82); c != 0)
        return c;
    // The flag is set only once the device has acknowledged 0x82.
    LaLiaison.ModeProgrammation = true;
    return 0;
}

CodeRetour SateliteHalvex::LitVersionCarte(int& version)
{
    if (std::uint32_t c = Verifie(); c != 0)
        return c;
    if (std::uint32_t c = LaLiaison.EcritOctet(0x87); c != 0)
        return c;
    return LaLiaison.LitHexa(version, true);
}

CodeRetour SateliteHalvex::LitVersionLogiciel(int& majeure, int& mineure)
{
    std::uint8_t a = 0, b = 0;
    if (std::uint32_t c = LitOctetMemoire(AdresseVersionMajeure, a); c != 0)
        return c;
    majeure = a;
    if (std::uint32_t c = LitOctetMemoire(AdresseVersionMineure, b); c != 0)
        return c;
    mineure = b;
    return 0;
}

void SateliteHalvex::DebutEcritureTableVoies()
{
    Sortie = 0;
    Adresse = AdresseTableVoies;
}

CodeRetour SateliteHalvex::SuiteEcritureTableVoies()
{
    // Past the last output, the cursor stays where it is and an error is returned.
    if (TableVoiesEcrite())
        return LaLiaison.SetErreur(ErrTableVoiesFinie);
    // Each output takes two bytes: output 0 at 135, output 1 at 137.
    if (std::uint32_t c = EcritMotMemoire(static_cast<std::uint8_t>(Adresse), MotSortie(Sortie)); c != 0)
        return c;
    ++Sortie;
    Adresse += 2;
    return 0;
}

std::uint16_t SateliteHalvex::MotSortie(std::uint32_t sortie) const
{
    const std::int32_t voie = LeSatelite.GetVoieSortie(sortie);
    // An output without a channel, given as a negative value, is stored as VoieAucune.
    return static_cast<std::uint16_t>(voie < 0 ? VoieAucune : voie);
}

static std::uint8_t AdresseSortie(std::uint32_t sortie)
{
    // For example, output 3 maps to 135 + 6 = 141.
    return static_cast<std::uint8_t>(AdresseTableVoies + 2 * sortie);
}

CodeRetour SateliteHalvex::EcritSortie(std::uint32_t sortie)
{
    if (sortie >= Sate::NbLigneSatelite)
        return LaLiaison.SetErreur(ErrTableVoiesFinie);
    return EcritMotMemoire(AdresseSortie(sortie), MotSortie(sortie));
}

CodeRetour SateliteHalvex::RelitSortie(std::uint32_t sortie, bool& conforme)
{
    conforme = false;
    if (sortie >= Sate::NbLigneSatelite)
        return LaLiaison.SetErreur(ErrTableVoiesFinie);
    std::uint16_t mot = 0;
    if (std::uint32_t c = LitMotMemoire(AdresseSortie(sortie), mot); c != 0)
        return c;
    // `conforme` is true only after a successful read; every earlier return leaves it false.
    conforme = mot == MotSortie(sortie);
    return 0;
}

} // namespace Zent
