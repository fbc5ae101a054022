/*
 * Talks to a console over a Liaison to read and write its memory: slot marks, names, backup
 * channels, pages of shot entries, and the serial-number list. LitBloc and EcritBloc send a 7-byte
 * header with the count and a little-endian address in hex, then read or write data bytes as hex
 * pairs; every other method builds on them. Slot data lives at BaseEmplacement plus fixed offsets,
 * and writes stop at the end of a 128-byte page, so callers step through pages. List transfers run
 * as a Debut call and then repeated Suite calls sharing state in the object. Errors are stored in
 * the Liaison through SetErreur, and most methods also return the code.
 */
#include "device/ConsoleZent.h"

#include "device/ContenuEmplacement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Zent {

namespace {
constexpr int TaillePage = 128;
constexpr int OffsetNom = 3;
constexpr int OffsetSecours = 28;
constexpr int OffsetTirs = 36;
} // namespace

// Slots are 0x0A00 bytes apart from 0x0080: slot 1 starts at 0x0A80.
std::uint16_t BaseEmplacement(int emplacement) { return static_cast<std::uint16_t>(0x0080 + 0x0A00 * emplacement); }

ConsoleZent::ConsoleZent(CQ52& programme, std::unique_ptr<PortSerie> port, Horloge& horloge)
    : LeProgramme(programme), LaLiaison(Variante::Console, std::move(port), horloge)
{
    // The link takes the port number the program shares.
    LaLiaison.LieNumeroPort(programme.NumeroPortPartage());
}

CodeRetour ConsoleZent::Connecte(int secondes)
{
    return LaLiaison.Connecte(secondes);
}

CodeRetour ConsoleZent::LitBloc(std::uint16_t adresse, std::uint8_t* tampon, int nombre)
{
    Liaison& l = LaLiaison;
    if (!l.ConnexionEtablie)
        return l.SetErreur(ErrPasDeConnexion);
    if (!tampon || nombre <= 0)
        return l.SetErreur(ErrBlocVide);
    // The count goes out as two hex digits, so one read is capped at 255 bytes and the rest is not
    // read.
    nombre = std::min(nombre, 255);
    char entete[8];
    // A leading command byte, then count, address low byte and address high byte as hex: seven
    // characters.
    std::snprintf(entete, sizeof entete, "%c%02X%02X%02X", 0x98, nombre, adresse & 0xFF, adresse >> 8);
    l.EcritOctets(reinterpret_cast<const std::uint8_t*>(entete), 7);
    l.GetHorloge().Dort(40);
    for (int i = 0; i < nombre; ++i) {
        int v = 0;
        // Each data byte comes back as a hex pair; the first failure ends the read with that code,
        // leaving later bytes unset.
        if (std::uint32_t c = l.LitHexa(v, true); c != 0)
            return c;
        tampon[i] = static_cast<std::uint8_t>(v & 0xFF);
    }
    return l.SetErreur(0);
}

CodeRetour ConsoleZent::EcritBloc(std::uint16_t adresse, const std::uint8_t* tampon, int nombre)
{
    Liaison& l = LaLiaison;
    if (!l.ConnexionEtablie)
        return l.SetErreur(ErrPasDeConnexion);
    if (!tampon || nombre <= 0)
        return l.SetErreur(ErrBlocVide);
    // One block never crosses a 128-byte page.
    nombre = std::min(nombre, TaillePage - adresse % TaillePage);
    char entete[8];
    std::snprintf(entete, sizeof entete, "%c%02X%02X%02X", 0x99, nombre, adresse & 0xFF, adresse >> 8);
    l.EcritOctets(reinterpret_cast<const std::uint8_t*>(entete), 7);
    l.GetHorloge().Dort(40);
    std::string donnees;
    for (int i = 0; i < nombre; ++i) {
        char h[3];
        std::snprintf(h, sizeof h, "%02X", tampon[i]);
        donnees += h;
    }
    if (std::uint32_t c = l.EcritOctets(reinterpret_cast<const std::uint8_t*>(donnees.data()), donnees.size()); c != 0)
        return c;
    std::uint8_t reponse = 0;
    if (std::uint32_t c = l.LitOctet(reponse); c != 0)
        return c;
    // One answer byte confirms the write; anything but Ack counts as failed.
    return l.SetErreur(reponse == Ack ? 0 : ErrPasAck);
}

CodeRetour ConsoleZent::EcritMotPasseTir(std::uint16_t motPasse, bool& entame)
{
    bool envoye = false;
    // Low byte first, then high byte, each as its own one-byte write.
    const CodeRetour code = LaLiaison.EcritOctetMemoire(AdresseMotPasse, static_cast<std::uint8_t>(motPasse & 0xFF), envoye);
    // entame only turns true and reports that the first byte reached the console, even if a later
    // step fails.
    entame = entame || envoye;
    if (code != 0)
        return code;
    return LaLiaison.EcritOctetMemoire(AdresseMotPasse + 1, static_cast<std::uint8_t>(motPasse >> 8));
}

bool ConsoleZent::IndexEmplacementValide(int emplacement)
{
    const bool valide = emplacement >= 0 && emplacement < NbEmplacements;
    // Also resets the stored error to 0 when the index is good.
    LaLiaison.SetErreur(valide ? 0 : ErrIndexEmplacement);
    return valide;
}

bool ConsoleZent::EmplacementProgramme(int emplacement)
{
    if (!IndexEmplacementValide(emplacement))
        return false;
    std::uint8_t marque[3] = {};
    // A slot counts as programmed when its first mark byte is 1, 2 or 3; a failed read counts as
    // not programmed.
    return LitBloc(BaseEmplacement(emplacement), marque, 3) == 0 && marque[0] >= 1 && marque[0] <= 3;
}

CodeRetour ConsoleZent::EcritMarqueEmplacement(int emplacement, std::uint8_t valeur)
{
    if (!IndexEmplacementValide(emplacement))
        return ErrIndexEmplacement;
    // The mark is written three times, and VerifieMarqueEmplacement needs all three to match.
    const std::uint8_t marque[3] = {valeur, valeur, valeur};
    return EcritBloc(BaseEmplacement(emplacement), marque, 3);
}

CodeRetour ConsoleZent::LitMarqueEmplacement(int emplacement, std::array<std::uint8_t, 3>& marque)
{
    if (!IndexEmplacementValide(emplacement))
        return ErrIndexEmplacement;
    return LitBloc(BaseEmplacement(emplacement), marque.data(), 3);
}

CodeRetour ConsoleZent::VerifieMarqueEmplacement(int emplacement, std::uint8_t valeur)
{
    std::array<std::uint8_t, 3> lu{};
    if (const std::uint32_t c = LitMarqueEmplacement(emplacement, lu); c != 0)
        return c;
    const bool egal = std::all_of(lu.begin(), lu.end(), [valeur](std::uint8_t o) { return o == valeur; });
    return LaLiaison.SetErreur(egal ? 0 : ErrRelecture);
}

CodeRetour ConsoleZent::LitNomEmplacement(int emplacement, std::array<char, LgNomEmplacement>& nom)
{
    if (!IndexEmplacementValide(emplacement))
        return ErrIndexEmplacement;
    std::array<std::uint8_t, LgNomEmplacement> lu{};
    if (std::uint32_t c = LitBloc(static_cast<std::uint16_t>(BaseEmplacement(emplacement) + OffsetNom), lu.data(),
                                  static_cast<int>(LgNomEmplacement));
        c != 0)
        return c;
    auto& cache = Noms[static_cast<std::size_t>(emplacement)];
    std::memcpy(cache.data(), lu.data(), LgNomEmplacement);
    // The last byte is forced to 0, so the cached name is always terminated.
    cache[LgNomEmplacement - 1] = 0;
    nom = cache;
    return 0;
}

CodeRetour ConsoleZent::EcritNomEmplacement(int emplacement, const std::string& texte)
{
    if (!IndexEmplacementValide(emplacement))
        return ErrIndexEmplacement;
    auto& cache = Noms[static_cast<std::size_t>(emplacement)];
    // The cache is updated before the write, whether or not the write succeeds.
    cache = OctetsNomEmplacement(texte);
    return EcritBloc(static_cast<std::uint16_t>(BaseEmplacement(emplacement) + OffsetNom),
                     reinterpret_cast<const std::uint8_t*>(cache.data()), static_cast<int>(LgNomEmplacement));
}

CodeRetour ConsoleZent::VerifieNomEmplacement(int emplacement, const std::string& texte)
{
    if (!IndexEmplacementValide(emplacement))
        return ErrIndexEmplacement;
    std::array<char, LgNomEmplacement> lu{};
    if (std::uint32_t c = LitBloc(static_cast<std::uint16_t>(BaseEmplacement(emplacement) + OffsetNom),
                                  reinterpret_cast<std::uint8_t*>(lu.data()), static_cast<int>(LgNomEmplacement));
        c != 0)
        return c;
    return LaLiaison.SetErreur(lu == OctetsNomEmplacement(texte) ? 0 : ErrRelecture);
}

CodeRetour ConsoleZent::EcritVoiesSecoursEmplacement(int emplacement)
{
    if (!IndexEmplacementValide(emplacement))
        return ErrIndexEmplacement;
    std::uint8_t octets[8];
    for (int k = 0; k < NbVoieSecours; ++k) {
        const auto voie = static_cast<std::uint16_t>(LeProgramme.VoiesDeSecours()[static_cast<std::size_t>(k)]);
        // Each backup channel takes two bytes, low first, in the 8-byte block at OffsetSecours.
        octets[2 * k] = static_cast<std::uint8_t>(voie & 0xFF);
        octets[2 * k + 1] = static_cast<std::uint8_t>(voie >> 8);
    }
    return EcritBloc(static_cast<std::uint16_t>(BaseEmplacement(emplacement) + OffsetSecours), octets, 8);
}

CodeRetour ConsoleZent::VerifieVoiesSecoursEmplacement(int emplacement)
{
    if (!IndexEmplacementValide(emplacement))
        return ErrIndexEmplacement;
    std::uint8_t octets[8] = {};
    if (std::uint32_t c = LitBloc(static_cast<std::uint16_t>(BaseEmplacement(emplacement) + OffsetSecours), octets, 8); c != 0)
        return c;
    for (int k = 0; k < NbVoieSecours; ++k) {
        const int lu = octets[2 * k] | (octets[2 * k + 1] << 8);
        if (lu != LeProgramme.VoiesDeSecours()[static_cast<std::size_t>(k)])
            return LaLiaison.SetErreur(ErrRelecture);
    }
    return 0;
}

std::array<std::uint8_t, 4> ConsoleZent::CodeEntreeTir(std::int32_t index) const
{
    return Zent::CodeEntreeTir(LeProgramme, index);
}

std::uint16_t ConsoleZent::AdresseTirs(int emplacement, std::int32_t debut) const
{
    // Each shot entry takes 4 bytes, after the first 36 bytes of the slot.
    return static_cast<std::uint16_t>(BaseEmplacement(emplacement) + OffsetTirs + 4 * debut);
}

// For slot 0 and shot 0 the address is 164, which is 36 bytes into a page, so 23 entries fit.
int ConsoleZent::EntreesDansPage(std::uint16_t adresse) const { return (TaillePage - adresse % TaillePage) / 4; }

CodeRetour ConsoleZent::VerifiePage(int emplacement, std::int32_t debut)
{
    if (!IndexEmplacementValide(emplacement))
        return ErrIndexEmplacement;
    return LaLiaison.SetErreur(debut < 0 || debut >= NbTirMax ? ErrIndexHorsTable : 0);
}

CodeRetour ConsoleZent::EcritPageTirs(int emplacement, std::int32_t& debut)
{
    if (const std::uint32_t code = VerifiePage(emplacement, debut); code != 0)
        return code;
    const std::uint16_t adresse = AdresseTirs(emplacement, debut);
    const int place = EntreesDansPage(adresse);
    std::vector<std::uint8_t> entrees;
    std::int32_t i = debut;
    // Fills the rest of the page, stopping early at NbTirMax.
    for (; static_cast<int>(entrees.size() / 4) < place && i < NbTirMax; ++i) {
        const auto e = CodeEntreeTir(i);
        entrees.insert(entrees.end(), e.begin(), e.end());
    }
    const std::uint32_t code = EcritBloc(adresse, entrees.data(), static_cast<int>(entrees.size()));
    // debut becomes the last index written, so the caller goes on from debut + 1; on a failed
    // check it is left as it was.
    debut = i - 1;
    return code;
}

CodeRetour ConsoleZent::VerifiePageTirs(int emplacement, std::int32_t& debut)
{
    if (const std::uint32_t code = VerifiePage(emplacement, debut); code != 0)
        return code;
    const std::uint16_t adresse = AdresseTirs(emplacement, debut);
    // Reads from the entry to the end of its page, the same span EcritPageTirs writes.
    const int octets = TaillePage - adresse % TaillePage;
    std::vector<std::uint8_t> lu(static_cast<std::size_t>(octets));
    if (std::uint32_t c = LitBloc(adresse, lu.data(), octets); c != 0)
        return c;
    // Every entry of the page is compared with what the program encodes: an
    // upload must never call a corrupted page good.
    for (int k = 0; k < octets / 4 && debut + k < NbTirMax; ++k) {
        const auto attendu = CodeEntreeTir(debut + k);
        if (!std::equal(attendu.begin(), attendu.end(), lu.begin() + 4 * k)) {
            // On a mismatch debut points at the first differing entry; on success it is left
            // unchanged.
            debut += k;
            return LaLiaison.SetErreur(ErrRelecture);
        }
    }
    return LaLiaison.SetErreur(0);
}

// Reads the count byte first, then checks it against NbNumSerieMax before any entries are fetched.
CodeRetour ConsoleZent::DebutLectureListe()
{
    NumerosLus.clear();
    Ecartes = 0;
    std::uint8_t nombre = 0;
    if (std::uint32_t c = LitBloc(AdresseNombreListe, &nombre, 1); c != 0)
        return c;
    if (nombre > NbNumSerieMax)
        return LaLiaison.SetErreur(ErrListeConsoleTropLongue);
    NombreListeConsole = nombre;
    EntreesLues = 0;
    return 0;
}

bool ConsoleZent::SuiteLectureListe()
{
    const int restant = NombreListeConsole - EntreesLues;
    if (restant > 0) {
        // At most 63 entries a step: 252 bytes, under LitBloc's 255-byte cap.
        const int k = restant <= 63 ? restant : 63;
        std::vector<std::uint8_t> octets(static_cast<std::size_t>(4 * k));
        // A failed read returns false without touching the program's list; the entries read so far
        // stay in NumerosLus.
        if (LitBloc(static_cast<std::uint16_t>(AdresseListe + 4 * EntreesLues), octets.data(), 4 * k) != 0)
            return false;
        for (int n = 0; n < k; ++n) {
            const std::uint8_t* b = &octets[static_cast<std::size_t>(4 * n)];
            // Each serial number is 4 bytes, low first.
            NumerosLus.push_back(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
        }
        EntreesLues += k;
        if (EntreesLues < NombreListeConsole)
            return true;
    }
    // The whole list is read (a console with an empty list, never given one
    // or after a cut write, included): it replaces the program's.
    TypeTableauNumSerie& liste = LeProgramme.ListeRecherche;
    liste.Vide();
    Ecartes = 0;
    for (const std::uint32_t numero : NumerosLus)
        Ecartes += liste.AjouteNumSerie(numero) != 0;
    NumerosLus.clear();
    LaLiaison.SetErreur(0);
    return false;
}

CodeRetour ConsoleZent::DebutEcritureListe()
{
    const std::uint8_t zero = 0;
    CompteFinal = false;
    // The count is set to 0 before any entry is sent, so an interrupted upload leaves the console
    // with an empty list rather than a mix.
    if (std::uint32_t c = EcritBloc(AdresseNombreListe, &zero, 1); c != 0)
        return c;
    TamponListe.clear();
    const TypeTableauNumSerie& liste = LeProgramme.ListeRecherche;
    for (std::size_t i = 0; i < liste.Nombre(); ++i) {
        const std::uint32_t n = liste.GetNumSerie(i);
        for (int b = 0; b < 4; ++b)
            TamponListe.push_back(static_cast<std::uint8_t>(n >> (8 * b)));
    }
    OctetsEcrits = 0;
    EcritureListeEnCours = true;
    return 0;
}

bool ConsoleZent::SuiteEcritureListe()
{
    // Called again after the end or a failed chunk: the buffer is gone, nothing is sent.
    if (!EcritureListeEnCours)
        return false;
    const auto adresse = static_cast<std::uint16_t>(AdresseListe + OctetsEcrits);
    // Each chunk ends at a page boundary, matching EcritBloc's limit, so no bytes are cut off.
    const std::size_t page = static_cast<std::size_t>(TaillePage - adresse % TaillePage);
    const std::size_t reste = TamponListe.size() - OctetsEcrits;
    const std::size_t morceau = std::min(page, reste);
    if (EcritBloc(adresse, TamponListe.data() + OctetsEcrits, static_cast<int>(morceau)) != 0) {
        TamponListe.clear();
        EcritureListeEnCours = false;
        // A failed chunk drops the buffer but returns true; the next call then returns false.
        return true;
    }
    OctetsEcrits += morceau;
    if (OctetsEcrits < TamponListe.size())
        return true;
    const auto nombre = static_cast<std::uint8_t>(LeProgramme.ListeRecherche.Nombre());
    CompteFinal = true;
    // The real count is written only once all entries are in place.
    EcritBloc(AdresseNombreListe, &nombre, 1);
    TamponListe.clear();
    EcritureListeEnCours = false;
    return false;
}

} // namespace Zent
