/*
 * Rebuilds a show from the raw content of a console slot, and records as anomalies whatever the
 * show cannot keep as read or no upload of this editor writes. RelitProgramme drives one Relecture
 * object through a fixed order: marker, name, the last-shot search, parking of the backup keys,
 * each shot up to the last, the real backup keys, the return of parked shots, then the entries
 * past the end. Every step writes into the same ProgrammeRelu, sharing its show program and its
 * anomaly list. Anomaly texts are built only when asked for, from the stored genre and numbers.
 */
#include "ui/core/appareils/RelectureProgramme.h"

#include "model/Temps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zent {

namespace {

constexpr TexteBilingue MsgMarqueVide{
    "Marque d'emplacement %s : l'emplacement est vu comme vide, peut-être laissé ainsi par un transfert interrompu ; "
    "ce programme peut être incomplet.",
    "Slot marker %s: the slot reads as empty, perhaps left so by a cut upload; this program may be incomplete."};
constexpr TexteBilingue MsgMarqueInconnue{
    "marque d'emplacement %s : aucun transfert de cet éditeur ne l'écrit (il écrit 1 1 1)",
    "slot marker %s: no upload of this editor writes it (it writes 1 1 1)"};
constexpr TexteBilingue MsgOctetsApresNom{
    "nom de l'emplacement : octets après son zéro final (dès la position %i) ; ils ne sont pas repris",
    "slot name: bytes after its terminating zero (from position %i); they are not kept"};
constexpr TexteBilingue MsgVoieSecoursInvalide{
    "voie de secours F%i : %s dans la console n'est pas une voie de secours possible (1 à 599) ; le spectacle garde %i",
    "backup channel F%i: %s in the console is not a possible backup channel (1 to 599); the show keeps %i"};
constexpr TexteBilingue MsgSecoursRefusee{"voie de secours F%i : %s refusée (code %i) ; le spectacle garde %i",
                                          "backup channel F%i: %s refused (code %i); the show keeps %i"};
constexpr TexteBilingue MsgPasDeDernier{
    "aucune entrée ne porte la marque de dernier tir : seul le tir 0 est relu",
    "no entry has the last-shot flag: only shot 0 is read back"};
constexpr TexteBilingue MsgPlusieursDerniers{
    "enregistrement %i : une autre marque de dernier tir (%i en tout après le tir %i) ; seuls les tirs 0 à %i sont "
    "relus",
    "record %i: another last-shot flag (%i in all after shot %i); only shots 0 to %i are read back"};
constexpr TexteBilingue MsgDepart{
    "tir 0 : %s sur la voie %i dans la console ; le spectacle commence par le tir 0 manuel sur la voie 0",
    "shot 0: %s on channel %i in the console; the show starts with shot 0 manual on channel 0"};
constexpr TexteBilingue MsgVoieInvalide{
    "tir %i : la voie %i de la console n'existe pas (0 à 599) ; le spectacle le met sur la voie %i",
    "shot %i: channel %i in the console does not exist (0 to 599); the show puts it on channel %i"};
constexpr TexteBilingue MsgBitsInconnus{
    "tir %i : bits %s du dernier octet de l'entrée à 1 ; aucun transfert ne les écrit",
    "shot %i: bits %s of the entry's last byte are set; no upload writes them"};
constexpr TexteBilingue MsgRetardTropCourt{
    "tir %i : retard automatique de %s s dans la console, moins de 0,1 s ; le spectacle garde %s s",
    "shot %i: automatic delay of %s s in the console, below 0.1 s; the show keeps %s s"};
constexpr TexteBilingue MsgDrapeauEnTrop{
    "tir %i : l'entrée est marquée sur une voie de secours, mais la voie %i n'en est pas une",
    "shot %i: the entry is flagged as on a backup channel, but channel %i is not one"};
constexpr TexteBilingue MsgDrapeauManquant{
    "tir %i : la voie %i est une voie de secours, mais l'entrée n'est pas marquée ainsi",
    "shot %i: channel %i is a backup channel, but the entry is not flagged so"};
constexpr TexteBilingue MsgEntreeApresFin{
    "enregistrement %i : %i entrées après le dernier tir ne sont pas celles d'enregistrements libres (celle-ci : %s)",
    "record %i: %i entries after the last shot are not those of free records (this one: %s)"};
constexpr TexteBilingue MsgUneEntreeApresFin{
    "enregistrement %i : après le dernier tir, son entrée n'est pas celle d'un enregistrement libre (%s)",
    "record %i: after the last shot, its entry is not that of a free record (%s)"};
constexpr TexteBilingue MsgTirRefuse{"tir %i : refusé par le spectacle (code %i) ; il reste sur la voie %i",
                                     "shot %i: refused by the show (code %i); it stays on channel %i"};
constexpr TexteBilingue Manuel{"manuel", "manual"};
constexpr TexteBilingue Automatique{"automatique", "automatic"};

// These markers are stored in an anomaly's Lu for the start shot, and Anomalie::Texte compares
// them back to choose the localized word.
constexpr std::string_view TexteManuel = "manual", TexteAutomatique = "automatic";

// Gives the four bytes of an entry in hex; for example, bytes 0, 0, 44, 1 give 00 00 2C 01. The
// 16-byte buffer holds the 11 characters and the terminating zero.
std::string Hexa(const std::array<std::uint8_t, OctetsEntreeTir>& e)
{
    char t[16];
    std::snprintf(t, sizeof t, "%02X %02X %02X %02X", e[0], e[1], e[2], e[3]);
    return t;
}

// Gives the three marker bytes as decimals, for example 1 1 1.
std::string TexteMarque(const std::array<std::uint8_t, OctetsMarqueEmplacement>& m)
{
    return std::to_string(m[0]) + " " + std::to_string(m[1]) + " " + std::to_string(m[2]);
}

// Allows channels 0 to NbVoieMax - 1, so shot 0's channel 0 counts as possible.
bool VoiePossible(std::int32_t voie) { return voie >= 0 && voie < NbVoieMax; }

// What an upload writes for a free record, given the slot's backup channels.
std::array<std::uint8_t, OctetsEntreeTir> EntreeLibre(std::int32_t i, const std::array<std::int32_t, NbVoieSecours>& secours)
{
    // The channel is split over two bytes: the bits above the low eight go in the last byte with
    // the manual bit, and the low eight go in the third. For example, record 300 gives a third
    // byte of 44 and a high part of 1, masked by BitsHautsVoie.
    auto haut = static_cast<std::uint8_t>(((i >> 8) & BitsHautsVoie) | BitManuel);
    // A record whose number is a backup channel also carries the backup bit.
    if (std::find(secours.begin(), secours.end(), i) != secours.end())
        haut |= BitSecours;
    return {0, 0, static_cast<std::uint8_t>(i & 0xFF), haut};
}

class Relecture {
public:
    // Holds references only, so the content and the result must outlive it. P is the result show's
    // own program, so every call on P edits the show being built.
    Relecture(const ContenuEmplacement& contenu, ProgrammeRelu& r) : C(contenu), R(r), P(r.Show.Programme) {}

    // Appends one anomaly. Tir -1 means it concerns the slot rather than a shot, and Lu carries
    // the text shown for what was read.
    void Signale(GenreAnomalie genre, std::int32_t tir, std::int32_t valeur, std::int32_t garde = 0,
                 std::string lu = {}, CodeRetour code = 0)
    {
        R.Anomalies.push_back({genre, tir, valeur, garde, code, std::move(lu)});
    }

    void Marque()
    {
        const auto& m = C.Marque;
        // MarqueVide is judged by MarqueProgramme, and the exact-pattern check below runs as well,
        // so one marker can raise both anomalies.
        if (!MarqueProgramme(C))
            Signale(GenreAnomalie::MarqueVide, -1, m[0], 0, TexteMarque(m));
        const bool copies = m[0] == m[1] && m[1] == m[2];
        // A marker is accepted only as three equal bytes of 0 or 1: 1 1 1 and 0 0 0 pass, while 2
        // 2 2 or 1 0 1 are reported.
        if (!copies || m[0] > 1)
            Signale(GenreAnomalie::MarqueInconnue, -1, m[0], 0, TexteMarque(m));
    }

    void Nom()
    {
        const auto zero = std::find(C.Nom.begin(), C.Nom.end(), '\0');
        // Without a terminator, the title takes the first LgNomEmplacement - 1 bytes, and a
        // non-zero last byte is then reported below at position LgNomEmplacement - 1.
        const auto fin = zero == C.Nom.end() ? C.Nom.begin() + (LgNomEmplacement - 1) : zero;
        std::string titre(C.Nom.begin(), fin);
        // Trailing spaces are removed; an all-space name becomes empty, as npos + 1 wraps to 0.
        titre.erase(titre.find_last_not_of(' ') + 1);
        R.Show.Titre = titre;
        // Only non-zero bytes after the name count, since zero padding is expected.
        const auto apres = std::find_if(fin, C.Nom.end(), [](char c) { return c != '\0'; });
        if (apres != C.Nom.end())
            Signale(GenreAnomalie::OctetsApresNom, -1, static_cast<std::int32_t>(apres - C.Nom.begin()));
    }

    // Backup keys parked on one channel while the shots are created, so that
    // the shots a console holds on a new show's backup channels are not
    // refused: one no shot uses, else one the show's keys will not hold, whose
    // shots get their channel back once the keys are set.
    void EcarteSecours(std::int32_t dernier, const std::array<std::int32_t, NbVoieSecours>& retenues)
    {
        // Marks the channels used by shots 0 to dernier, ignoring channels out of range.
        std::array<bool, NbVoieMax> utilisee{};
        for (std::int32_t i = 0; i <= dernier; ++i) {
            const std::int32_t v = DecodeEntree(C.Entrees[static_cast<std::size_t>(i)]).Voie;
            if (VoiePossible(v))
                utilisee[static_cast<std::size_t>(v)] = true;
        }
        Parking = 0;
        // The first choice is the highest channel above 0 that no shot uses, so no shot collides
        // with the parked keys.
        for (std::int32_t v = NbVoieMax - 1; v > 0 && Parking == 0; --v)
            if (!utilisee[static_cast<std::size_t>(v)])
                Parking = v;
        // The fallback, when every channel is used, is the highest one the show's keys will not
        // keep; shots on it are refused for now and moved back by Replace. Parking stays 0 only if
        // every channel above 0 is a retained key.
        for (std::int32_t v = NbVoieMax - 1; v > 0 && Parking == 0; --v)
            if (std::find(retenues.begin(), retenues.end(), v) == retenues.end())
                Parking = v;
        // All keys are set to the same channel, and a refusal is reported with the channel the
        // show kept for that key.
        for (std::int32_t n = 0; n < NbVoieSecours; ++n)
            if (const CodeRetour code = P.SetVoieSecours(n, Parking); code != Succes)
                Signale(GenreAnomalie::SecoursRefusee, -1, n, P.GetVoieSecours(n), std::to_string(Parking), code);
    }

    void Tir(std::int32_t i, const std::array<std::int32_t, NbVoieSecours>& secours)
    {
        const auto& e = C.Entrees[static_cast<std::size_t>(i)];
        const EntreeDecodee d = DecodeEntree(e);
        // Shot 0 is not created, because the new show already starts with it; a console start
        // other than manual on channel 0 is only reported.
        if (i == 0) {
            if (!d.Manuel || d.Voie != 0)
                Signale(GenreAnomalie::Depart, 0, d.Voie, 0, std::string(d.Manuel ? TexteManuel : TexteAutomatique));
        } else {
            // The shot is created with the console's channel and manual flag.
            CodeRetour code = P.CreerTirComplet(i, d.Voie, d.Manuel, false);
            // A refused channel leaves the shot created on its own channel
            // but not yet typed: it keeps its place and the console's type.
            if (code != Succes && P.TirActif(i)) {
                if (const CodeRetour type = P.SetTypeTir(i, d.Manuel, false); type != Succes)
                    Signale(GenreAnomalie::TirRefuse, i, d.Voie, P.Tir(i).Voie, {}, type);
            }
            // A shot on the parking channel is refused only because the keys sit there, so it is
            // queued for Replace and not reported.
            if (code == ErrVoieDeSecours && d.Voie == Parking) {
                AReplacer.push_back(i);
                code = Succes;
            }
            // An impossible channel is reported as such, with the channel the show gave it, rather
            // than as a refusal.
            if (!VoiePossible(d.Voie))
                Signale(GenreAnomalie::VoieInvalide, i, d.Voie, P.Tir(i).Voie);
            else if (code != Succes)
                Signale(GenreAnomalie::TirRefuse, i, d.Voie, P.Tir(i).Voie, {}, code);
        }
        // Bits the decoder did not place are shown in hex, for example 0x40.
        if (d.BitsInconnus != 0) {
            char bits[8];
            std::snprintf(bits, sizeof bits, "0x%02X", d.BitsInconnus);
            Signale(GenreAnomalie::BitsInconnus, i, d.BitsInconnus, 0, bits);
        }
        // Shot 0 keeps the start's delay when it is the start's; anything
        // else goes through the setter, whose verdict is reported.
        if (i > 0 || d.Dixiemes != 0) {
            const CodeRetour code = P.SetRetard(i, d.Dixiemes / 10.0, false);
            // Converts the delay the show kept back into tenths, for the message.
            const auto garde = static_cast<std::int32_t>(std::lround(P.Tir(i).Retard * 10));
            // An automatic shot with 0 tenths is reported as too short even if the setter also
            // failed; other refusals are reported as TirRefuse.
            if (!d.Manuel && d.Dixiemes < 1)
                Signale(GenreAnomalie::RetardTropCourt, i, d.Dixiemes, garde);
            else if (code != Succes)
                Signale(GenreAnomalie::TirRefuse, i, d.Voie, P.Tir(i).Voie, {}, code);
        }
        // The flag is expected exactly when a valid channel is one of the keys the show gets, so
        // an impossible channel expects no flag.
        const bool secoursAttendu =
            VoiePossible(d.Voie) && std::find(secours.begin(), secours.end(), d.Voie) != secours.end();
        if (d.DrapeauSecours != secoursAttendu)
            Signale(GenreAnomalie::DrapeauSecours, i, d.Voie, 0, d.DrapeauSecours ? "yes" : "no");
    }

    // A program back to its start shot flags it as the last, unlike a new
    // one: deleting a shot after it is the one way to get there.
    void DepartSeul()
    {
        // Creating shot 1 and then deleting it leaves the start shot flagged as last; a failure of
        // either step is reported on shot 1.
        if (!P.CreerTir(1))
            Signale(GenreAnomalie::TirRefuse, 1, 1, 0, {}, P.GetDerniereErreur());
        else if (const CodeRetour code = P.SupprTir(1); code != Succes)
            Signale(GenreAnomalie::TirRefuse, 1, 1, 0, {}, code);
    }

    // `lues` as the slot holds them, `retenues` as the show gets them.
    void Secours(const std::array<std::int32_t, NbVoieSecours>& lues,
                 const std::array<std::int32_t, NbVoieSecours>& retenues)
    {
        // Each key is set to its retained channel now that the shots are in place. A read value
        // the show could not take is reported as invalid, with the channel kept, ahead of any
        // refusal code.
        for (std::int32_t n = 0; n < NbVoieSecours; ++n) {
            const auto k = static_cast<std::size_t>(n);
            const CodeRetour code = P.SetVoieSecours(n, retenues[k]);
            if (lues[k] != retenues[k])
                Signale(GenreAnomalie::VoieSecoursInvalide, -1, n, retenues[k], std::to_string(lues[k]));
            else if (code != Succes)
                Signale(GenreAnomalie::SecoursRefusee, -1, n, P.GetVoieSecours(n), std::to_string(lues[k]), code);
        }
    }

    void Fin(std::int32_t dernier, const std::array<std::int32_t, NbVoieSecours>& secours)
    {
        std::int32_t premierDrapeau = -1, drapeaux = 0, premiereEntree = -1, entrees = 0;
        // Entries past the last shot are checked against what an upload writes for free records,
        // and each counter keeps the index where it first rose.
        for (std::int32_t i = dernier + 1; i < NbTirMax; ++i) {
            const auto& e = C.Entrees[static_cast<std::size_t>(i)];
            // drapeaux++ == 0 holds only on the first flag, so premierDrapeau gets its index.
            if (DecodeEntree(e).DernierTir && drapeaux++ == 0)
                premierDrapeau = i;
            if (e != EntreeLibre(i, secours) && entrees++ == 0)
                premiereEntree = i;
        }
        // Any further last-shot flag means that only shots up to dernier were read.
        if (drapeaux > 0)
            Signale(GenreAnomalie::PlusieursDerniers, premierDrapeau, drapeaux, dernier);
        // All differing entries give one report: the first one's index and bytes, with their
        // count.
        if (entrees > 0)
            Signale(GenreAnomalie::EntreeApresFin, premiereEntree, entrees, 0,
                    Hexa(C.Entrees[static_cast<std::size_t>(premiereEntree)]));
    }

    // The shots on the parking channel, once the keys have left it.
    void Replace()
    {
        // Puts each queued shot back on the parking channel, which is free once the keys have
        // left; a channel already in use is not reported.
        for (const std::int32_t i : AReplacer)
            if (const CodeRetour code = P.SetNumeroVoie(i, Parking); code != Succes && code != ErrVoieDejaUtilisee)
                Signale(GenreAnomalie::TirRefuse, i, Parking, P.Tir(i).Voie, {}, code);
    }

private:
    const ContenuEmplacement& C;
    ProgrammeRelu& R;
    CQ52& P;
    // The channel the keys are parked on; it stays 0 until EcarteSecours runs.
    std::int32_t Parking = 0;
    // Holds the shots refused on the parking channel during creation, in creation order.
    std::vector<std::int32_t> AReplacer;
};

} // namespace

std::string Anomalie::Texte(Langue langue) const
{
    const auto f = [langue](const TexteBilingue& t, std::initializer_list<ArgFormat> valeurs) {
        return Formate(t.Selon(langue), valeurs);
    };
    // Writes tenths as decimal text, with a comma in French, so 5 becomes 0,5.
    const auto dixiemes = [langue](std::int32_t d) { return TexteDecimal(d / 10.0, langue == Francais ? ',' : '.'); };
    switch (Genre) {
    case GenreAnomalie::MarqueVide: return f(MsgMarqueVide, {Lu});
    case GenreAnomalie::MarqueInconnue: return f(MsgMarqueInconnue, {Lu});
    case GenreAnomalie::OctetsApresNom: return f(MsgOctetsApresNom, {Valeur});
    // Key n is named F(n + 5), so key 0 is F5.
    case GenreAnomalie::VoieSecoursInvalide: return f(MsgVoieSecoursInvalide, {Valeur + 5, Lu, Garde});
    case GenreAnomalie::SecoursRefusee: return f(MsgSecoursRefusee, {Valeur + 5, Lu, Code, Garde});
    case GenreAnomalie::PasDeDernierTir: return MsgPasDeDernier.Selon(langue);
    // Garde holds the last shot read, which serves both as the shot after which the flags appear
    // and as the end of the range read.
    case GenreAnomalie::PlusieursDerniers: return f(MsgPlusieursDerniers, {Tir, Valeur, Garde, Garde});
    case GenreAnomalie::Depart:
        return f(MsgDepart, {(Lu == TexteManuel ? Manuel : Automatique).Selon(langue), Valeur});
    case GenreAnomalie::VoieInvalide: return f(MsgVoieInvalide, {Tir, Valeur, Garde});
    case GenreAnomalie::BitsInconnus: return f(MsgBitsInconnus, {Tir, Lu});
    case GenreAnomalie::RetardTropCourt: return f(MsgRetardTropCourt, {Tir, dixiemes(Valeur), dixiemes(Garde)});
    case GenreAnomalie::DrapeauSecours:
        return f(Lu == "yes" ? MsgDrapeauEnTrop : MsgDrapeauManquant, {Tir, Valeur});
    case GenreAnomalie::EntreeApresFin:
        // A count of one takes the singular wording, which has no count in it.
        return Valeur == 1 ? f(MsgUneEntreeApresFin, {Tir, Lu}) : f(MsgEntreeApresFin, {Tir, Valeur, Lu});
    case GenreAnomalie::TirRefuse: return f(MsgTirRefuse, {Tir, Code, Garde});
    }
    // A genre outside the switch yields an empty text.
    return {};
}

bool ProgrammeRelu::MarqueVide() const
{
    // True when the slot's marker was judged empty.
    return std::any_of(Anomalies.begin(), Anomalies.end(),
                       [](const Anomalie& a) { return a.Genre == GenreAnomalie::MarqueVide; });
}

std::vector<Remarque> ProgrammeRelu::Remarques(Langue langue) const
{
    std::vector<Remarque> r;
    // Every anomaly becomes a warning, in the list's order.
    for (const Anomalie& a : Anomalies)
        r.push_back({GenreMessage::Avertissement, a.Texte(langue)});
    return r;
}

ProgrammeRelu RelitProgramme(const ContenuEmplacement& contenu, std::uint32_t numSerieConsole)
{
    ProgrammeRelu r;
    Relecture l(contenu, r);
    l.Marque();
    l.Nom();
    // The show takes the console's serial number as text.
    r.Show.NumeroSerie = std::to_string(numSerieConsole);

    std::int32_t dernier = 0;
    // The last shot is the first entry carrying the last-shot flag; for example, a flag on entry
    // 12 reads shots 0 to 12.
    while (dernier < NbTirMax && !DecodeEntree(contenu.Entrees[static_cast<std::size_t>(dernier)]).DernierTir)
        ++dernier;
    // With no flag anywhere, only shot 0 is read.
    if (dernier == NbTirMax) {
        dernier = 0;
        l.Signale(GenreAnomalie::PasDeDernierTir, -1, 0);
    }
    const auto lues = VoiesSecoursLues(contenu);
    // A key the show cannot take keeps a new show's channel; the flags of
    // the entries are judged against the keys the show ends up with.
    auto secours = CQ52().VoiesDeSecours();
    // Starting from a new show's keys, each read key lying in 1 to NbVoieMax - 1 is taken; for
    // example, a read 0 leaves the default channel.
    for (std::size_t k = 0; k < secours.size(); ++k)
        if (lues[k] > 0 && lues[k] < NbVoieMax)
            secours[k] = lues[k];
    // The keys leave every retained channel before the shots are created, so no shot is refused
    // for sitting on a key.
    l.EcarteSecours(dernier, secours);
    for (std::int32_t i = 0; i <= dernier; ++i)
        l.Tir(i, secours);
    // Only a slot whose start shot itself carries the flag needs the start marked as last; with no
    // flag, the show stays as a new one.
    if (dernier == 0 && DecodeEntree(contenu.Entrees[0]).DernierTir)
        l.DepartSeul();
    // After the shots: a console may hold a shot on a backup channel, which
    // the show would refuse while the key held it.
    l.Secours(lues, secours);
    // Replace must follow Secours, because the parking channel is free only once the keys have
    // moved.
    l.Replace();
    l.Fin(dernier, secours);
    // The marker's warning comes first, as the new show opens with it.
    std::stable_partition(r.Anomalies.begin(), r.Anomalies.end(),
                          [](const Anomalie& a) { return a.Genre == GenreAnomalie::MarqueVide; });
    return r;
}

} // namespace Zent
