/*
 * Exports a show's program as CSV and imports one into a fresh show, and picks the decimal
 * character for a locale. Export writes the Bom, a header row of column titles and one row per
 * shot, quoting through Champ. Import drops the Bom, chooses UTF-8 or Windows-1252, guesses the
 * separator from the header row, splits records with Decoupe and maps header cells to columns
 * through NomsColonnes. Each row then goes to the program through its own operations and is either
 * refused whole or kept, possibly with remarks.
 */
#include "files/Csv.h"

#include "model/ColonneTemps.h"
#include "model/texte/Cp1252.h"
#include "model/texte/Saisie.h"
#include "model/Temps.h"
#include "model/texte/TextesTableTemps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Zent::Fichier {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Quoted only when the text holds the separator, a quote or a line break, with inner quotes
// doubled: with ';', a"b;c becomes "a""b;c".
std::string Champ(const std::string& texte, char separateur)
{
    if (texte.find_first_of(std::string{separateur, '"', '\r', '\n'}) == std::string::npos)
        return texte;
    std::string q = "\"";
    for (char c : texte) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + '"';
}

std::string Elagage(std::string_view t) { return std::string(Elague(t, " \t")); }

// ASCII letters lowered; accented letters are compared as written (both
// spellings of each title are in the table).
std::string Minuscules(std::string t)
{
    for (char& c : t)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return t;
}

using enum ColonneTemps;

// The header names a column answers to besides its titles, in UTF-8, lower case.
std::vector<const char*> AutresNoms(ColonneTemps c)
{
    switch (c) {
    case Tir:
        return {"tir", "shot", "n°", "no", "number", "numéro"};
    case Voie:
        return {"voie", "channel", "way"};
    case Type:
        return {"type"};
    case Retard:
        return {"retard", "delay"};
    case RetardAbsolu:
        return {"temps", "time", "total time", "total en secondes"};
    case Hms:
        return {"h:mm:ss,d", "h:mm:ss.d", "hms"};
    case Description:
        return {"description"};
    }
    return {};
}

// The header names each column answers to, in UTF-8, lower case.
std::array<std::vector<std::string>, NbColonnesTemps> NomsColonnes()
{
    // Each column answers to its French and English titles, trimmed and lowered, then to its other
    // names.
    std::array<std::vector<std::string>, NbColonnesTemps> noms;
    for (ColonneTemps c : ColonnesTemps) {
        const TexteBilingue titre = TitreColonneTemps(c);
        for (const char* t : {titre.fr, titre.en})
            noms[Indice(c)].push_back(Minuscules(Elagage(t)));
        for (const char* m : AutresNoms(c))
            noms[Indice(c)].push_back(m);
    }
    return noms;
}

// RFC 4180 records, with the line on which each starts.
struct Enregistrement {
    int Ligne;
    std::vector<std::string> Champs;
};

// Inside quotes a doubled quote is one quote and line breaks stay in the field. Outside, CR, LF or
// CRLF ends a record; ligne counts every break, quoted or not, so each record's Ligne is the line
// where it starts.
std::vector<Enregistrement> Decoupe(std::string_view t, char separateur)
{
    std::vector<Enregistrement> enregistrements;
    Enregistrement courant{1, {}};
    std::string champ;
    bool guillemets = false, entre = false;
    int ligne = 1;
    const auto finChamp = [&] {
        courant.Champs.push_back(champ);
        champ.clear();
        entre = false;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (guillemets) {
            if (c == '"') {
                if (i + 1 < t.size() && t[i + 1] == '"') {
                    champ += '"';
                    ++i;
                } else {
                    guillemets = false;
                }
            } else {
                if (c == '\n')
                    ++ligne;
                champ += c;
            }
            continue;
        }
        // entre marks a field already begun, so a quote after text or after a closing quote stays
        // a plain character: x"y is kept as x"y.
        if (c == '"' && !entre && champ.empty()) {
            guillemets = entre = true;
        } else if (c == separateur) {
            finChamp();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
            finChamp();
            enregistrements.push_back(std::move(courant));
            courant = Enregistrement{++ligne, {}};
        } else {
            champ += c;
            entre = true;
        }
    }
    // A last record with no final line break is still kept; after a final break the current record
    // is empty and is not added.
    if (!champ.empty() || !courant.Champs.empty())
        finChamp(), enregistrements.push_back(std::move(courant));
    // Blank lines are no rows.
    std::erase_if(enregistrements, [](const Enregistrement& e) {
        return std::all_of(e.Champs.begin(), e.Champs.end(), [](const std::string& c) { return Elagage(c).empty(); });
    });
    return enregistrements;
}

bool Utf8Valide(std::string_view t)
{
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
        // 11110xxx four, any other lead fails; each following byte must be 10xxxxxx.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

constexpr TexteBilingue MsgSansVoie{
    "Le fichier n'a pas de colonne des voies (\"Voie N°\", \"Voie\" ou \"Channel\") : il ne peut pas être importé.",
    "The file has no channel column (\"Way n°\", \"Channel\" or \"Voie\"): it cannot be imported."};
constexpr TexteBilingue MsgVide{"Le fichier est vide.", "The file is empty."};
constexpr TexteBilingue MsgNombre{"ligne %i : \"%s\" n'est pas un nombre.", "line %i: \"%s\" is not a number."};
constexpr TexteBilingue MsgRefus{"ligne %i : %s", "line %i: %s"};

struct SensRefus {
    CodeRetour code;
    TexteBilingue texte;
};
// Maps a program refusal to the row's message; a full program and an index past the table read the
// same.
constexpr SensRefus Refus[] = {
    {ErrVoieInvalide, {"la voie %i n'existe pas", "channel %i does not exist"}},
    {ErrVoieDejaUtilisee, {"la voie %i est déjà utilisée", "channel %i is already used"}},
    {ErrVoieDeSecours, {"la voie %i est une voie de secours", "channel %i is a backup channel"}},
    {ErrProgrammePlein, {"le programme a déjà 600 tirs", "the program already has 600 shots"}},
    {ErrIndexHorsTable, {"le programme a déjà 600 tirs", "the program already has 600 shots"}},
    {ErrRetardHorsLimites, {"le retard est hors des limites", "the delay is out of its limits"}},
    {ErrTempsHorsBornes, {"le temps est hors des limites", "the time is out of its limits"}},
};

constexpr TexteBilingue MsgSansType{
    "ligne %i : le fichier n'a pas de colonne des types : tous les tirs sont automatiques.",
    "line %i: the file has no type column: every shot is automatic."};
constexpr TexteBilingue MsgTypeVide{"le type est vide : manuel ou automatique ?",
                                    "the type is empty: manual or automatic?"};
constexpr TexteBilingue MsgTypeInconnu{"le type \"%s\" n'est ni manuel ni automatique",
                                       "the type \"%s\" is neither manual nor automatic"};
constexpr TexteBilingue MsgTropDeChamps{
    "%i champs pour %i colonnes : un séparateur hors guillemets décale les valeurs",
    "%i fields for %i columns: a separator outside quotes shifts the values"};
constexpr TexteBilingue MsgRecolle{
    "plus de champs que de colonnes : la description reprend le texte coupé par \"%s\".",
    "more fields than columns: the description takes back the text cut at \"%s\"."};
constexpr TexteBilingue MsgNumeroVide{"le numéro de tir est vide : la ligne devient le tir %i.",
                                      "the shot number is empty: the row becomes shot %i."};
constexpr TexteBilingue MsgPasDeDepart{
    "le tir 0 doit être un tir de départ (voie 0, manuel) : la ligne devient le tir %i.",
    "shot 0 must be a start row (channel 0, manual): the row becomes shot %i."};
constexpr TexteBilingue MsgNumeroDeplace{"le numéro de tir %s n'est pas celui de sa place : la ligne devient le tir %i.",
                                         "shot number %s is not the row's place: the row becomes shot %i."};
constexpr TexteBilingue MsgDesaccord{
    "retard, temps et h:mm:ss,d ne concordent pas (%s) : le temps l'emporte, retard %s, temps %s.",
    "delay, time and h:mm:ss,d disagree (%s): the time wins, delay %s, time %s."};
// How a disagreement names the times a row gave.
constexpr TexteBilingue NomLu(ColonneTemps c)
{
    switch (c) {
    case Retard:
        return {"retard", "delay"};
    case RetardAbsolu:
        return {"temps", "time"};
    case Hms:
        return {"h:mm:ss,d", "h:mm:ss,d"};
    case Tir:
    case Voie:
    case Type:
    case Description:
        break;
    }
    return {"", ""};
}

// The type words of both languages, their first letters and the program
// file's numbers (0 manual, 1 automatic); true for manual.
std::optional<bool> LitType(const std::string& texte)
{
    const std::string t = Minuscules(Elagage(texte));
    for (const char* mot : {"manuel", "manuelle", "manual", "man", "man.", "m", "0"})
        if (t == mot)
            return true;
    for (const char* mot : {"automatique", "automatic", "auto", "auto.", "a", "1"})
        if (t == mot)
            return false;
    return std::nullopt;
}

// "h:mm:ss,d", "m:ss,d" or seconds, either decimal separator.
std::optional<double> LitHms(const std::string& texte)
{
    double total = 0;
    std::size_t debut = 0;
    // Each part before a ':' is folded into the total as minutes: "1:02:03,5" gives 60 after "1",
    // 3720 after "02", then 3723.5. Later parts must be at most 59, and with any ':' the seconds
    // must be under 60.
    for (std::size_t deux; (deux = texte.find(':', debut)) != std::string::npos; debut = deux + 1) {
        const auto partie = LitEntierSaisi(std::string_view(texte).substr(debut, deux - debut));
        if (!partie || *partie < 0 || (debut > 0 && *partie > 59) || *partie > 1000000)
            return std::nullopt;
        total = total * 60 + static_cast<double>(*partie) * 60;
    }
    const auto secondes = LitNombreSaisi(std::string_view(texte).substr(debut));
    if (!secondes || *secondes < 0 || (debut > 0 && *secondes >= 60))
        return std::nullopt;
    return total + *secondes;
}

std::string SensRefusDe(CodeRetour code, long long voie, Langue langue)
{
    // The first entry with the code gives the text, filled with the row's channel; an unlisted
    // code is shown by number.
    for (const auto& r : Refus)
        if (r.code == code)
            return Formate(r.texte.Selon(langue), {voie});
    return Formate(TexteBilingue{"erreur %u", "error %u"}.Selon(langue), {code});
}

} // namespace

std::string ExporteCsv(Spectacle& s, Langue langue, char separateur, char decimal)
{
    std::string texte(Bom);
    const auto ligne = [&](const std::vector<std::string>& champs) {
        for (std::size_t i = 0; i < champs.size(); ++i)
            texte += (i ? std::string(1, separateur) : std::string()) + Champ(champs[i], separateur);
        texte += "\r\n";
    };
    std::vector<std::string> titres;
    for (ColonneTemps c : ColonnesTemps)
        titres.push_back(Cp1252VersUtf8(std::string(Elague(TitreColonneTemps(c).Selon(langue), " "))));
    ligne(titres);
    CQ52& m = s.Programme;
    const auto champ = [&](ColonneTemps c, std::int32_t i) -> std::string {
        switch (c) {
        case Tir:
            return std::to_string(i);
        case Voie:
            return std::to_string(m.GetNumeroVoie(i));
        case Type:
            return Cp1252VersUtf8((m.GetTypeTir(i) ? TexteManuel : TexteAutomatique).Selon(langue));
        case Retard:
            // Delays and times go through ArrondiDixieme and use the chosen decimal character; the
            // h:mm:ss,d column takes the time unrounded.
            return TexteDecimal(ArrondiDixieme(m.GetRetard(i)), decimal);
        case RetardAbsolu:
            return TexteDecimal(ArrondiDixieme(m.GetRetardAbsolu(i)), decimal);
        case Hms:
            return SecondToString(m.GetRetardAbsolu(i), decimal);
        case Description:
            return Cp1252VersUtf8(m.GetDescription(i));
        }
        return {};
    };
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m.GetNbTirs()); ++i) {
        std::vector<std::string> champs;
        for (ColonneTemps c : ColonnesTemps)
            champs.push_back(champ(c, i));
        ligne(champs);
    }
    return texte;
}

ImportCsv ImporteCsv(std::string_view octets, Spectacle& s, Langue langue)
{
    ImportCsv r;
    if (octets.substr(0, Bom.size()) == Bom)
        octets.remove_prefix(Bom.size());
    // UTF-8 when it is valid UTF-8, else Windows-1252 as it stands.
    const bool utf8 = Utf8Valide(octets);
    // For a UTF-8 file each text is converted to Windows-1252, and the '?' the conversion adds
    // beyond those already present are counted in Remplaces.
    const auto texte = [&](const std::string& champ) {
        if (!utf8)
            return champ;
        const std::string cp = Utf8VersCp1252(champ);
        r.Remplaces += static_cast<int>(std::count(cp.begin(), cp.end(), '?') - std::count(champ.begin(), champ.end(), '?'));
        return cp;
    };
    // The separator the header row uses most, outside quotes.
    const std::string_view entete = octets.substr(0, octets.find_first_of("\r\n"));
    char separateur = ';';
    std::size_t plus = 0;
    // Only a strictly larger count wins, so a tie keeps the earlier character: one ';' and one ','
    // give ';', and a header with none of the three keeps ';'.
    for (char c : {';', ',', '\t'}) {
        const auto n = static_cast<std::size_t>(std::count(entete.begin(), entete.end(), c));
        if (n > plus) {
            plus = n;
            separateur = c;
        }
    }
    const std::vector<Enregistrement> lignes = Decoupe(octets, separateur);
    // Nothing left once blank lines are dropped: the file is empty and the show is not touched.
    if (lignes.empty()) {
        r.Message = MsgVide.Selon(langue);
        return r;
    }
    const auto noms = NomsColonnes();
    std::array<int, NbColonnesTemps> index;
    index.fill(-1);
    // A cell goes to the first column, in ColonnesTemps order, that knows its name and has no cell
    // yet; so a cell fills one column at most, and a column keeps its first matching cell.
    for (std::size_t k = 0; k < lignes[0].Champs.size(); ++k) {
        const std::string titre = Minuscules(Elagage(utf8 ? lignes[0].Champs[k] : Cp1252VersUtf8(lignes[0].Champs[k])));
        for (ColonneTemps c : ColonnesTemps)
            if (index[Indice(c)] < 0 && std::find(noms[Indice(c)].begin(), noms[Indice(c)].end(), titre) != noms[Indice(c)].end()) {
                index[Indice(c)] = static_cast<int>(k);
                break;
            }
    }
    const auto colonne = [&](ColonneTemps c) { return index[Indice(c)]; };
    // Without a channel column Lu stays false and the show is not touched; past this point it is
    // replaced by a fresh one even if every row is refused.
    if (colonne(Voie) < 0) {
        r.Message = MsgSansVoie.Selon(langue);
        return r;
    }
    r.Lu = true;
    s = Spectacle();
    CQ52& m = s.Programme;
    const std::size_t colonnes = lignes[0].Champs.size();
    // Extra fields can only be a description cut by an unquoted separator
    // when the description is the last column: nothing else moves then.
    const bool descriptionALaFin = colonne(Description) == static_cast<int>(colonnes) - 1;
    // A missing type column is reported once, on the header row, and every shot becomes automatic.
    if (colonne(Type) < 0)
        r.Remarques.push_back({lignes[0].Ligne, Formate(MsgSansType.Selon(langue), {lignes[0].Ligne})});
    const char decimal = langue == Francais ? ',' : '.';
    for (std::size_t n = 1; n < lignes.size(); ++n) {
        const Enregistrement& e = lignes[n];
        const auto refuse = [&](const std::string& message) {
            r.Refusees.push_back({e.Ligne, Formate(MsgRefus.Selon(langue), {e.Ligne, message})});
        };
        const auto remarque = [&](const std::string& message) {
            r.Remarques.push_back({e.Ligne, Formate(MsgRefus.Selon(langue), {e.Ligne, message})});
        };
        std::vector<std::string> champs = e.Champs;
        // Empty fields past the header's count are dropped first, so a trailing separator is not
        // an extra field.
        while (champs.size() > colonnes && Elagage(champs.back()).empty())
            champs.pop_back();
        bool recolle = false;
        if (champs.size() > colonnes) {
            if (!descriptionALaFin) {
                refuse(Formate(MsgTropDeChamps.Selon(langue), {static_cast<int>(champs.size()), static_cast<int>(colonnes)}));
                continue;
            }
            // Example: with five columns, description last, a row of seven fields has fields 4, 5
            // and 6 (from 0) joined with the separator into the description.
            std::string description = champs[colonnes - 1];
            for (std::size_t k = colonnes; k < champs.size(); ++k)
                description += separateur + champs[k];
            champs.resize(colonnes);
            champs.back() = description;
            recolle = true;
        }
        const auto valeur = [&](ColonneTemps c) -> std::string {
            const int k = colonne(c);
            return k >= 0 && k < static_cast<int>(champs.size()) ? Elagage(champs[static_cast<std::size_t>(k)]) : std::string();
        };
        const std::string texteVoie = valeur(Voie);
        const auto voie = LitEntierSaisi(texteVoie);
        // An empty or unreadable channel refuses the row, quoting the text read.
        if (!voie) {
            r.Refusees.push_back({e.Ligne, Formate(MsgNombre.Selon(langue), {e.Ligne, texte(texteVoie)})});
            continue;
        }
        // A manual hold is never guessed: a type must say what it is.
        bool manuel = false;
        if (colonne(Type) >= 0) {
            const std::string texteType = valeur(Type);
            const auto type = LitType(texteType);
            if (!type) {
                refuse(texteType.empty() ? MsgTypeVide.Selon(langue) : Formate(MsgTypeInconnu.Selon(langue), {texte(texteType)}));
                continue;
            }
            manuel = *type;
        }
        std::optional<double> temps, retard, hms;
        bool illisible = false;
        // Present time columns are read time, delay, then h:mm:ss,d; the first unreadable one
        // refuses the row, and an empty one is simply absent.
        for (auto [c, cible] : {std::pair{RetardAbsolu, &temps}, std::pair{Retard, &retard}, std::pair{Hms, &hms}}) {
            const std::string v = valeur(c);
            if (v.empty())
                continue;
            *cible = c == Hms ? LitHms(v) : LitNombreSaisi(v);
            if (!*cible) {
                r.Refusees.push_back({e.Ligne, Formate(MsgNombre.Selon(langue), {e.Ligne, texte(v)})});
                illisible = true;
                break;
            }
        }
        if (illisible)
            continue;
        // Shot 0 is the start: only a start row goes there, the first of
        // the file; any other first row follows a start shot of its own.
        const bool depart = *voie == 0 && manuel;
        const std::string texteNumero = valeur(Tir);
        const auto numero = LitEntierSaisi(texteNumero);
        // Only the first data row can be shot 0, and only as a start row whose number, when the
        // column exists, reads 0; every other row goes at GetNbTirs.
        const bool enTete = n == 1 && depart && (colonne(Tir) < 0 || (numero && *numero == 0));
        const std::int32_t i = enTete ? 0 : static_cast<std::int32_t>(m.GetNbTirs());
        // Once the table is full the row is refused as a full program.
        if (i >= NbTirMax) {
            refuse(SensRefusDe(ErrProgrammePlein, *voie, langue));
            continue;
        }
        CodeRetour code = 0;
        // Shot 0 is never created here; other rows get the channel clamped to -1..NbVoieMax so
        // that a huge number fits an int32 before the program judges it.
        if (i > 0)
            code = m.CreerTirComplet(i, static_cast<std::int32_t>(std::clamp<long long>(*voie, -1, NbVoieMax)), manuel, false);
        if (code != 0) {
            // A failed creation that still left the shot active is undone, so the next row can
            // take the same place.
            if (i > 0 && m.TirActif(i))
                m.SupprTir(i);
            refuse(SensRefusDe(code, *voie, langue));
            continue;
        }
        // The time wins over the delay, the delay over the h:mm:ss,d text.
        if (temps)
            code = m.SetRetardAbsolu(i, *temps, false);
        else if (retard)
            code = m.SetRetard(i, *retard, false);
        else if (hms)
            code = m.SetRetardAbsolu(i, *hms, false);
        // An adjusted value or moved later times keep the row; the comparison below may still note
        // it.
        if (code != 0 && code != ErrValeurAjustee && code != ErrTempsSuivantsDeplaces) {
            // The row goes as a whole: its shot too (shot 0, the start, stays).
            if (i > 0)
                m.SupprTir(i);
            refuse(SensRefusDe(code, *voie, langue));
            continue;
        }
        m.SetDescription(i, texte(valeur(Description)));
        ++r.Lignes;

        // What the row became, when it is not what the row says.
        if (colonne(Tir) >= 0 && (!numero || *numero != i)) {
            if (texteNumero.empty())
                remarque(Formate(MsgNumeroVide.Selon(langue), {i}));
            else if (numero && *numero == 0 && n == 1)
                remarque(Formate(MsgPasDeDepart.Selon(langue), {i}));
            else
                remarque(Formate(MsgNumeroDeplace.Selon(langue), {texte(texteNumero), i}));
        }
        // Each value read is compared with what was stored after ArrondiDixieme, within 0.01; on
        // any difference the remark lists every value read, delay first, with the stored delay and
        // time.
        const double tempsTir = ArrondiDixieme(m.GetRetardAbsolu(i)), retardTir = ArrondiDixieme(m.GetRetard(i));
        const auto differe = [](const std::optional<double>& lu, double garde) {
            return lu && std::fabs(ArrondiDixieme(*lu) - garde) > 0.01;
        };
        if (differe(temps, tempsTir) || differe(retard, retardTir) || differe(hms, tempsTir)) {
            std::string lus;
            for (auto [c, lu] : {std::pair{Retard, &retard}, std::pair{RetardAbsolu, &temps}, std::pair{Hms, &hms}})
                if (*lu)
                    lus += (lus.empty() ? "" : " ; ") + std::string(NomLu(c).Selon(langue)) + " " + texte(valeur(c));
            remarque(Formate(MsgDesaccord.Selon(langue),
                             {lus, TexteDecimal(retardTir, decimal), TexteDecimal(tempsTir, decimal)}));
        }
        if (recolle)
            remarque(Formate(MsgRecolle.Selon(langue), {std::string(1, separateur)}));
    }
    return r;
}

char DecimalCsvPour(std::string_view nomLocale, char decimalLocale, Langue langue)
{
    // Under C or POSIX no one chose a locale: the interface language decides.
    const std::string_view nom = nomLocale.substr(0, nomLocale.find_first_of(".@"));
    if (nom.empty() || nom == "C" || nom == "POSIX")
        return langue == Anglais ? '.' : ',';
    // Any locale other than those uses its own decimal character when it is ',', and '.'
    // otherwise.
    return decimalLocale == ',' ? ',' : '.';
}

} // namespace Zent::Fichier
