/*
 * Models the console on top of ModeleAppareil. Taille sizes each command from its first byte, and
 * for a 0x99 write also from its count. EnCours counts the host's writes and cuts the line in the
 * middle of a command when a switch asks. Execute rejects any command with a non-hex pair, then
 * handles byte reads and writes of Configuration and block reads and writes of Programme. LitBloc
 * and EcritBloc record what the host did in Blocs, Ecritures and Donnees and apply the fault
 * switches; Fausse picks which byte of a read is flipped.
 */
#include "modeles/ModeleConsole.h"

#include "modeles/Vitesses.h"

namespace Modeles {

namespace {
// This is 12288 bytes; block addresses wrap modulo this size.
constexpr std::size_t TailleProgramme = 0x3000;
}

ModeleConsole::ModeleConsole(Horloge& horloge) : ModeleAppareil(horloge)
{
    Type = "Q52";
    Programme.assign(TailleProgramme, 0);
    Configuration.assign(1024, 0);
    SetSerie(400000001);
}

void ModeleConsole::SetSerie(std::uint32_t n)
{
    // The serial number is stored low byte first at 0x3F8 to 0x3FB.
    for (std::size_t i = 0; i < 4; ++i)
        Configuration[0x3F8 + i] = static_cast<std::uint8_t>(n >> (8 * i));
}

void ModeleConsole::SetMotPasse(std::uint16_t mot)
{
    Configuration[2] = static_cast<std::uint8_t>(mot & 0xFF);
    Configuration[3] = static_cast<std::uint8_t>(mot >> 8);
}

void ModeleConsole::SetEmplacement(int k, std::uint8_t marque, const std::string& nom)
{
    // For k = 1 the base is 0x80 + 0xA00 = 0xA80. The marker fills the first three bytes, and the
    // name fills the next 25, cut short or padded with zeros.
    const std::size_t base = 0x80 + 0xA00 * static_cast<std::size_t>(k);
    Programme[base] = Programme[base + 1] = Programme[base + 2] = marque;
    for (std::size_t i = 0; i < 25; ++i)
        Programme[base + 3 + i] = i < nom.size() ? static_cast<std::uint8_t>(nom[i]) : 0;
}

void ModeleConsole::SetListe(std::uint8_t compte, const std::vector<std::uint32_t>& numeros)
{
    // The count byte is stored as given, independent of how many numbers follow from 0x2805, each
    // low byte first.
    Programme[0x2804] = compte;
    for (std::size_t i = 0; i < numeros.size(); ++i)
        for (std::size_t b = 0; b < 4; ++b)
            Programme[0x2805 + 4 * i + b] = static_cast<std::uint8_t>(numeros[i] >> (8 * b));
}

std::size_t ModeleConsole::Taille(const std::vector<std::uint8_t>& c) const
{
    switch (c[0]) {
    case 0x9E:
    case 0x89: return 5;
    case 0x8B:
    case 0x98: return 7;
    // A 0x99 is the opcode, a count pair, two address pairs and 2n data characters. A count of
    // "10" (16) makes 39 bytes. Until the count has arrived, 7 keeps the gathering going, and a
    // non-hex count counts as 0.
    case 0x99: {
        const int n = c.size() >= 3 ? Hexa(c, 1) : 0;
        return 7 + 2 * static_cast<std::size_t>(n > 0 ? n : 0);
    }
    default: return 1;
    }
}

void ModeleConsole::EnCours(const std::vector<std::uint8_t>& c)
{
    // Counted on the opcode byte, so commands cut later still count.
    if (c.size() == 1 && (c[0] == 0x8B || c[0] == 0x99))
        ++CommandesEcriture;
    // NbCommandesBloc only advances on a block opcode byte, so RaccrocheAuBloc 1 cuts the line on
    // the first one.
    if (c.size() == 1 && (c[0] == 0x98 || c[0] == 0x99) && ++NbCommandesBloc == RaccrocheAuBloc) {
        Coupe();
        return;
    }
    // The line going in the middle of a block's data.
    if (c[0] == 0x99 && c.size() >= 7 && static_cast<int>(Ecritures.size()) + 1 == CoupureDansEcriture &&
        static_cast<int>(c.size() - 7) == 2 * OctetsAvantCoupure) {
        // EcritBloc never runs for a write cut here, so its address is recorded now. With
        // OctetsAvantCoupure 3, the cut comes when 7 + 6 = 13 bytes have arrived.
        Ecritures.push_back(static_cast<std::uint16_t>(Hexa(c, 3) | Hexa(c, 5) << 8));
        Coupe();
    }
}

void ModeleConsole::Execute(const std::vector<std::uint8_t>& c)
{
    // One bad pair drops the whole command without any reply.
    for (std::size_t i = 1; i + 1 < c.size(); i += 2)
        if (Hexa(c, i) < 0)
            return; // not a command the console understands
    switch (c[0]) {
    case 0x89:
        // The configuration address is high byte first ("03", "F8" gives 0x3F8), masked to 10
        // bits. Block addresses below are low byte first.
        EnvoieHexa(Configuration[static_cast<std::size_t>((Hexa(c, 1) << 8 | Hexa(c, 3)) & 0x3FF)]);
        break;
    case 0x8B: {
        const int adresse = (Hexa(c, 1) << 8 | Hexa(c, 3)) & 0x3FF;
        // The global counter is used up first, and only then is the per-address map consulted.
        // Either way the write is acknowledged.
        if (EcrituresConfigPerdues > 0)
            --EcrituresConfigPerdues;
        else if (!EcriturePerdue(adresse))
            Configuration[static_cast<std::size_t>(adresse)] = static_cast<std::uint8_t>(Hexa(c, 5));
        Acquitte();
        break;
    }
    case 0x98:
        LitBloc(Hexa(c, 1), Hexa(c, 3) | Hexa(c, 5) << 8);
        break;
    case 0x99:
        EcritBloc(c, Hexa(c, 1), Hexa(c, 3) | Hexa(c, 5) << 8);
        break;
    default:
        break; // stray bytes (late acknowledgements) are ignored
    }
}

void ModeleConsole::LitBloc(int n, int adresse)
{
    Blocs.emplace_back('R', static_cast<std::uint16_t>(adresse));
    // Later switches override earlier ones. PageCorrompue flips byte n - 4, and nothing if n < 4.
    // LecturesInstables 3 with n = 8 flips byte 2, then 1, then 0 on the next reads. Only the
    // bytes sent are flipped, never Programme.
    int faux = Fausse(adresse, n);
    if (adresse / 128 == PageCorrompue) {
        PageCorrompue = -1; // once
        faux = n - 4;
    }
    if (LecturesInstables > 0 && n > 0)
        faux = --LecturesInstables % n;
    for (int i = 0; i < n; ++i) {
        std::uint8_t o = Programme[static_cast<std::size_t>(adresse + i) % TailleProgramme];
        if (i == faux)
            o ^= 0x01;
        EnvoieHexa(o);
    }
}

void ModeleConsole::EcritBloc(const std::vector<std::uint8_t>& c, int n, int adresse)
{
    // The address is recorded before any fault is applied, so rang (from 1) counts refused and cut
    // writes too.
    Ecritures.push_back(static_cast<std::uint16_t>(adresse));
    Blocs.emplace_back('W', static_cast<std::uint16_t>(adresse));
    const int rang = static_cast<int>(Ecritures.size());
    // The cut comes before storing, so Donnees gets nothing for this write.
    if (rang == EcritureCoupee) {
        Coupe();
        return;
    }
    if (rang == EcritureRefusee) {
        Envoie(0x85);
        return;
    }
    std::vector<std::uint8_t> donnees;
    for (int i = 0; i < n; ++i)
        donnees.push_back(static_cast<std::uint8_t>(Hexa(c, 7 + 2 * static_cast<std::size_t>(i))));
    for (int i = 0; i < n; ++i)
        Programme[static_cast<std::size_t>(adresse + i) % TailleProgramme] = donnees[static_cast<std::size_t>(i)];
    Donnees.push_back(std::move(donnees));
    // CoupureDansEcriture can match here only when the whole command arrived, that is when
    // OctetsAvantCoupure is at least n.
    if (rang == AckCoupe || rang == CoupureDansEcriture) {
        Coupe(); // stored, but the host never hears of it
        return;
    }
    if (rang == AckFaux) {
        Envoie(0x00);
        return;
    }
    Acquitte();
}

// The byte of this read that comes back wrong, -1 none.
int ModeleConsole::Fausse(int adresse, int n)
{
    // This is the offset within a slot. Offsets 0, 3 and 28 are where the marker, the name and the
    // 8-byte backup channels are read.
    const int decalage = (adresse - 0x80) % 0xA00;
    if (decalage == 28 && n == 8 && RelecturesSecoursFaussees > 0) {
        --RelecturesSecoursFaussees;
        return 0;
    }
    if (!Ecritures.empty() && decalage == 0 && n == 3) {
        // The counter is picked from what the slot's first marker byte holds now: 0 picks the
        // clearing counter, anything else the marker counter.
        int& fois = Programme[static_cast<std::size_t>(adresse)] == 0 ? RelecturesVidageFaussees : RelecturesMarqueFaussees;
        if (fois > 0) {
            --fois;
            return 0;
        }
    }
    if (!Ecritures.empty() && decalage == 3 && n == 25 && RelecturesNomFaussees > 0) {
        --RelecturesNomFaussees;
        // This is the last of the name's 25 bytes.
        return 24;
    }
    for (auto& [entree, fois] : EntreesFaussees) {
        // Entry e starts at slot offset 36 + 4e. For entry 2 read from offset 40, byte 4 of the
        // read is flipped, if the read is long enough.
        const int octet = 36 + 4 * entree - decalage;
        if (decalage >= 36 && fois > 0 && octet >= 0 && octet < n) {
            --fois;
            return octet;
        }
    }
    return -1;
}

int ModeleConsole::VitesseDuDiviseur(int diviseur) const { return Modeles::VitesseDuDiviseur(diviseur, true); }

} // namespace Modeles
