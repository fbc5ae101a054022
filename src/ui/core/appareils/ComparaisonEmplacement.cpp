/*
 * Compares a slot read from the console with the image an upload of the show would write there,
 * and words the result for the user. CompareEmplacement checks the marker, name and backup
 * channels, then the shots through a Comparateur that appends each Difference to the slot's
 * verdict. CompareEmplacements does this for every programmed slot. Differences hold
 * language-neutral values, which Phrase turns into a sentence in the chosen language, and the
 * verdict texts name the slots that match.
 */
#include "ui/core/appareils/ComparaisonEmplacement.h"

#include "model/Temps.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Zent {

namespace {

// Templates are filled by Formate in the order of their placeholders; %s receives values already
// turned to text.
constexpr TexteBilingue MsgNonProgramme{"l'emplacement mémoire n° %i n'est pas programmé", "slot n° %i is not programmed"};
constexpr TexteBilingue MsgMarque{"emplacement mémoire n° %i : marque %s dans la console, %s dans le spectacle",
                                  "slot n° %i: marker %s in the console, %s in the show"};
constexpr TexteBilingue MsgNom{"nom de l'emplacement : \"%s\" dans la console, \"%s\" dans le spectacle",
                               "slot name: \"%s\" in the console, \"%s\" in the show"};
constexpr TexteBilingue MsgVoieSecours{"voie de secours F%i : %s dans la console, %s dans le spectacle",
                                       "backup channel F%i: %s in the console, %s in the show"};
constexpr TexteBilingue MsgVoie{"tir %i : voie %s dans la console, %s dans le spectacle",
                                "shot %i: channel %s in the console, %s in the show"};
constexpr TexteBilingue MsgRetard{"tir %i : retard %s s dans la console, %s s dans le spectacle",
                                  "shot %i: delay %s s in the console, %s s in the show"};
constexpr TexteBilingue MsgType{"tir %i : %s dans la console, %s dans le spectacle",
                                "shot %i: %s in the console, %s in the show"};
constexpr TexteBilingue MsgDrapeauSecours{"tir %i : marque de voie de secours %s dans la console, %s dans le spectacle",
                                          "shot %i: backup-channel flag %s in the console, %s in the show"};
constexpr TexteBilingue MsgDernierTir{"tir %i : marque de dernier tir %s dans la console, %s dans le spectacle",
                                      "shot %i: last-shot flag %s in the console, %s in the show"};
constexpr TexteBilingue MsgEntree{"tir %i : octets %s dans la console, %s dans le spectacle",
                                  "shot %i: bytes %s in the console, %s in the show"};
constexpr TexteBilingue MsgEntreeLibre{
    "enregistrement %i (après le dernier tir) : octets %s dans la console, %s dans le spectacle",
    "record %i (after the last shot): bytes %s in the console, %s in the show"};
// Singular and plural are separate templates; Phrase picks one by the gap in shots.
constexpr TexteBilingue MsgTirsEnPlus{"la console contient %i tirs de plus après le dernier tir du spectacle",
                                      "the console holds %i shots more after the show's last shot"};
constexpr TexteBilingue MsgTirEnPlus{"la console contient 1 tir de plus après le dernier tir du spectacle",
                                     "the console holds 1 shot more after the show's last shot"};
constexpr TexteBilingue MsgTirsEnMoins{
    "la console contient %i tirs de moins : son dernier tir est le tir %s, celui du spectacle le tir %s",
    "the console holds %i shots fewer: its last shot is shot %s, the show's is shot %s"};
constexpr TexteBilingue MsgTirEnMoins{
    "la console contient 1 tir de moins : son dernier tir est le tir %s, celui du spectacle le tir %s",
    "the console holds 1 shot fewer: its last shot is shot %s, the show's is shot %s"};
constexpr TexteBilingue Manuel{"manuel", "manual"};
constexpr TexteBilingue Automatique{"automatique", "automatic"};
constexpr TexteBilingue Presente{"présente", "set"};
constexpr TexteBilingue Absente{"absente", "not set"};

constexpr TexteBilingue VerdictIdentique{"L'emplacement mémoire n° %i contient ce spectacle.",
                                         "Slot n° %i holds this show."};
constexpr TexteBilingue VerdictDifferent{"L'emplacement mémoire n° %i ne contient pas ce spectacle.",
                                         "Slot n° %i does not hold this show."};
constexpr TexteBilingue VerdictUnIdentique{"L'emplacement mémoire n° %s contient ce spectacle.",
                                           "Slot n° %s holds this show."};
constexpr TexteBilingue VerdictPlusieursIdentiques{"Les emplacements mémoire n° %s contiennent ce spectacle.",
                                                   "Slots n° %s hold this show."};
constexpr TexteBilingue VerdictAucun{"Aucun emplacement mémoire de la console ne contient ce spectacle.",
                                     "No slot of the console holds this show."};
// Joins the last two slot numbers of a list in the verdict.
constexpr TexteBilingue Et{" et ", " and "};
// A match is with the editor's show, not the file: closing without saving
// would lose the only copy that matches.
constexpr TexteBilingue NonEnregistreIdentique{
    " Le spectacle a des modifications non enregistrées : enregistrez-le avant de le fermer.",
    " The show has changes not saved: save it before closing it."};
// Appended when the document has unsaved changes and the slot does not match.
constexpr TexteBilingue NonEnregistreDifferent{
    " Le spectacle a des modifications non enregistrées : c'est la version de l'éditeur qui a été comparée, pas "
    "le fichier.",
    " The show has changes not saved: the editor's version was compared, not the file."};

// These are the language-neutral values stored in Difference. Phrase compares them back to choose
// the translated word, so they must stay as they are.
constexpr std::string_view Oui = "yes", Non = "no";
constexpr std::string_view TexteManuel = "manual", TexteAutomatique = "automatic";

// Prints the first four bytes in hexadecimal, e.g. "0A 00 FF 12": 11 characters and the terminator
// fit the 16-byte buffer.
std::string Hexa(const std::array<std::uint8_t, OctetsEntreeTir>& e)
{
    char t[16];
    std::snprintf(t, sizeof t, "%02X %02X %02X %02X", e[0], e[1], e[2], e[3]);
    return t;
}

// Three equal bytes print as one number: {7, 7, 7} gives "7", while {1, 2, 3} gives "1 2 3".
std::string TexteMarque(const std::array<std::uint8_t, OctetsMarqueEmplacement>& m)
{
    if (m[0] == m[1] && m[1] == m[2])
        return std::to_string(m[0]);
    return std::to_string(m[0]) + " " + std::to_string(m[1]) + " " + std::to_string(m[2]);
}

// The name as the console displays it: up to the zero, trailing blanks dropped.
std::string TexteNom(const std::array<char, LgNomEmplacement>& nom)
{
    std::string t(nom.data(), std::find(nom.begin(), nom.end(), '\0'));
    // When the name is empty or all blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and
    // the whole string is erased.
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

// Converts tenths to seconds with a point: 25 gives 2.5. Phrase swaps the point for a comma in
// French.
std::string TexteDixiemes(std::uint16_t dixiemes) { return TexteDecimal(dixiemes / 10.0, '.'); }

// The first entry with the last-shot flag, -1 when none has it.
std::int32_t DernierMarque(const ContenuEmplacement& c)
{
    // The scan stops at the first flag, so only the earliest flagged entry counts.
    for (std::int32_t i = 0; i < NbTirMax; ++i)
        if (DecodeEntree(c.Entrees[static_cast<std::size_t>(i)]).DernierTir)
            return i;
    return -1;
}

// Collects the differences of one slot into the verdict it was given. It holds references, so the
// two contents and the verdict must outlive it.
class Comparateur {
public:
    Comparateur(const ContenuEmplacement& lu, const ContenuEmplacement& attendu, VerdictEmplacement& v)
        : Lu(lu), Attendu(attendu), V(v)
    {
    }

    void Ajoute(GenreDifference genre, std::int32_t tir, std::string console, std::string show, std::int32_t touche = -1)
    {
        // The fields go in this order: kind, slot, shot, backup key, console value, show value.
        // The slot comes from the verdict.
        V.Differences.push_back({genre, V.Emplacement, tir, touche, std::move(console), std::move(show)});
    }

    // A shot present on both sides, field by field; `avecDernier` false
    // when the last-shot flag is already told by a count of shots.
    void Tir(std::int32_t i, bool avecDernier)
    {
        const auto& bl = Lu.Entrees[static_cast<std::size_t>(i)];
        const auto& ba = Attendu.Entrees[static_cast<std::size_t>(i)];
        const EntreeDecodee l = DecodeEntree(bl), a = DecodeEntree(ba);
        // Counts the differences before this shot, so the raw-byte fallback below only fires when
        // no field differed.
        const std::size_t avant = V.Differences.size();
        if (l.Voie != a.Voie)
            Ajoute(GenreDifference::Voie, i, std::to_string(l.Voie), std::to_string(a.Voie));
        if (l.Dixiemes != a.Dixiemes)
            Ajoute(GenreDifference::Retard, i, TexteDixiemes(l.Dixiemes), TexteDixiemes(a.Dixiemes));
        if (l.Manuel != a.Manuel)
            Ajoute(GenreDifference::Type, i, std::string(l.Manuel ? TexteManuel : TexteAutomatique),
                   std::string(a.Manuel ? TexteManuel : TexteAutomatique));
        if (l.DrapeauSecours != a.DrapeauSecours)
            Ajoute(GenreDifference::DrapeauSecours, i, std::string(l.DrapeauSecours ? Oui : Non),
                   std::string(a.DrapeauSecours ? Oui : Non));
        if (avecDernier && l.DernierTir != a.DernierTir)
            Ajoute(GenreDifference::DernierTir, i, std::string(l.DernierTir ? Oui : Non),
                   std::string(a.DernierTir ? Oui : Non));
        // Bits no field covers: the bytes still differ, so it is told.
        if (V.Differences.size() == avant && l.BitsInconnus != a.BitsInconnus)
            Ajoute(GenreDifference::Entree, i, Hexa(bl), Hexa(ba));
    }

    // Handles an entry past both programs' ends. No field means anything there, so the raw bytes
    // are compared, and any byte differing gives one line.
    void Libre(std::int32_t i)
    {
        const auto& bl = Lu.Entrees[static_cast<std::size_t>(i)];
        const auto& ba = Attendu.Entrees[static_cast<std::size_t>(i)];
        if (bl != ba)
            Ajoute(GenreDifference::EntreeLibre, i, Hexa(bl), Hexa(ba));
    }

private:
    const ContenuEmplacement& Lu;
    const ContenuEmplacement& Attendu;
    VerdictEmplacement& V;
};

// Joins slot numbers as a sentence: {3} gives "3", {2, 5} gives "2 and 5", and {2, 5, 9} gives "2,
// 5 and 9".
std::string ListeEmplacements(const std::vector<int>& n, Langue langue)
{
    std::string t;
    for (std::size_t k = 0; k < n.size(); ++k) {
        if (k > 0)
            t += k + 1 == n.size() ? Et.Selon(langue) : ", ";
        t += std::to_string(n[k]);
    }
    return t;
}

} // namespace

std::string_view NomGenre(GenreDifference genre)
{
    switch (genre) {
    case GenreDifference::NonProgramme: return "not_programmed";
    case GenreDifference::Marque: return "marker";
    case GenreDifference::Nom: return "name";
    case GenreDifference::VoieSecours: return "backup_channel";
    case GenreDifference::Voie: return "channel";
    case GenreDifference::Retard: return "delay";
    case GenreDifference::Type: return "type";
    case GenreDifference::DrapeauSecours: return "backup_flag";
    case GenreDifference::DernierTir: return "last_shot";
    case GenreDifference::TirsEnPlus: return "extra_shots";
    case GenreDifference::TirsEnMoins: return "missing_shots";
    case GenreDifference::Entree: return "entry";
    case GenreDifference::EntreeLibre: return "free_entry";
    }
    // A value outside the enumeration is named "unknown".
    return "unknown";
}

std::string Difference::Phrase(Langue langue) const
{
    const auto f = [langue](const TexteBilingue& t, std::initializer_list<ArgFormat> valeurs) {
        return Formate(t.Selon(langue), valeurs);
    };
    // Delay values are stored with a point. French wants a comma, so the point is replaced before
    // formatting.
    const char separateur = langue == Francais ? ',' : '.';
    const auto decimal = [separateur](std::string t) {
        std::replace(t.begin(), t.end(), '.', separateur);
        return t;
    };
    // Any value other than "manual" reads as automatic, and any value other than "yes" reads as
    // not set.
    const auto type = [langue](const std::string& t) { return (t == TexteManuel ? Manuel : Automatique).Selon(langue); };
    const auto drapeau = [langue](const std::string& t) { return (t == Oui ? Presente : Absente).Selon(langue); };
    // For the shot counts, Console and Spectacle hold each side's last shot index: "12" against
    // "9" gives 3 shots more.
    const auto ecart = [this] { return std::abs(std::stoi(Console) - std::stoi(Spectacle)); };
    switch (Genre) {
    case GenreDifference::NonProgramme: return f(MsgNonProgramme, {Emplacement});
    case GenreDifference::Marque: return f(MsgMarque, {Emplacement, Console, Spectacle});
    case GenreDifference::Nom: return f(MsgNom, {Console, Spectacle});
    // Key 0 is F5, so the key index is shifted by 5 for the message.
    case GenreDifference::VoieSecours: return f(MsgVoieSecours, {Touche + 5, Console, Spectacle});
    case GenreDifference::Voie: return f(MsgVoie, {Tir, Console, Spectacle});
    case GenreDifference::Retard: return f(MsgRetard, {Tir, decimal(Console), decimal(Spectacle)});
    case GenreDifference::Type: return f(MsgType, {Tir, type(Console), type(Spectacle)});
    case GenreDifference::DrapeauSecours: return f(MsgDrapeauSecours, {Tir, drapeau(Console), drapeau(Spectacle)});
    case GenreDifference::DernierTir: return f(MsgDernierTir, {Tir, drapeau(Console), drapeau(Spectacle)});
    case GenreDifference::Entree: return f(MsgEntree, {Tir, Console, Spectacle});
    case GenreDifference::EntreeLibre: return f(MsgEntreeLibre, {Tir, Console, Spectacle});
    case GenreDifference::TirsEnPlus: {
        const int n = ecart();
        // A single shot uses the singular template, which has no count placeholder.
        return n == 1 ? MsgTirEnPlus.Selon(langue) : f(MsgTirsEnPlus, {n});
    }
    case GenreDifference::TirsEnMoins: {
        const int n = ecart();
        return n == 1 ? f(MsgTirEnMoins, {Console, Spectacle}) : f(MsgTirsEnMoins, {n, Console, Spectacle});
    }
    }
    // Reached only for a kind outside the enumeration.
    return {};
}

std::string VerdictEmplacement::Texte(Langue langue) const
{
    // The slot counts as holding the show only when no difference was recorded.
    std::string t = Formate((Identique() ? VerdictIdentique : VerdictDifferent).Selon(langue), {Emplacement});
    if (DocumentModifie)
        t += (Identique() ? NonEnregistreIdentique : NonEnregistreDifferent).Selon(langue);
    return t;
}

VerdictEmplacement CompareEmplacement(const ContenuEmplacement& lu, int emplacement, const Spectacle& show,
                                      bool documentModifie)
{
    VerdictEmplacement v;
    v.Emplacement = emplacement;
    v.DocumentModifie = documentModifie;
    // The expected content is rebuilt from the show's program and title on each call, so
    // CompareEmplacements rebuilds it once per slot.
    const ContenuEmplacement attendu = ImageDuProgramme(show.Programme, show.Titre);
    Comparateur c(lu, attendu, v);
    // An empty slot holds nothing the console would fire: its other bytes
    // are left-overs, not differences worth a line each.
    if (!MarqueProgramme(lu)) {
        c.Ajoute(GenreDifference::NonProgramme, -1, TexteMarque(lu.Marque), TexteMarque(attendu.Marque));
        return v;
    }
    if (lu.Marque != attendu.Marque)
        c.Ajoute(GenreDifference::Marque, -1, TexteMarque(lu.Marque), TexteMarque(attendu.Marque));
    if (lu.Nom != attendu.Nom)
        c.Ajoute(GenreDifference::Nom, -1, TexteNom(lu.Nom), TexteNom(attendu.Nom));
    // Backup channels are compared key by key. The key index goes in Touche, and Tir stays -1.
    const auto secoursLu = VoiesSecoursLues(lu), secoursAttendu = VoiesSecoursLues(attendu);
    for (std::int32_t k = 0; k < NbVoieSecours; ++k) {
        const auto n = static_cast<std::size_t>(k);
        if (secoursLu[n] != secoursAttendu[n])
            c.Ajoute(GenreDifference::VoieSecours, -1, std::to_string(secoursLu[n]), std::to_string(secoursAttendu[n]),
                     k);
    }

    // The show's end is its last active shot: a program of shot 0 alone has
    // no last-shot flag.
    const auto dernierShow = static_cast<std::int32_t>(show.Programme.GetNbTirs()) - 1;
    // dernierShow is -1 for a show with no shots. The console's end is its first entry with the
    // last-shot flag, or -1 when none has it.
    const std::int32_t dernierConsole = DernierMarque(lu);
    // Without any last-shot flag the console's program has no end to count
    // shots from: every entry up to the show's last is compared as a shot.
    const bool compte = dernierConsole >= 0 && dernierConsole != dernierShow;
    // Worked case: console last shot 12 and show last 9 give compte true and communs 9. Shots 0 to
    // 9 are compared, shot 9 without the last-shot flag, and one TirsEnPlus difference at shot 10
    // holds "12" and "9". Console 5 against show 9 gives communs 5 and a TirsEnMoins at shot 6.
    // Shots between the two ends are told only by the count.
    const std::int32_t communs = compte ? std::min(dernierConsole, dernierShow) : dernierShow;
    // At the last common shot the flags differ whenever the ends are counted, so the count line
    // tells it instead of a flag line.
    for (std::int32_t i = 0; i <= communs; ++i)
        c.Tir(i, !(compte && i == communs));
    if (compte) {
        // A show with no shots and a console flag at 3 counts as 4 shots more: communs is -1, and
        // no shot is compared.
        const auto genre = dernierConsole > dernierShow ? GenreDifference::TirsEnPlus : GenreDifference::TirsEnMoins;
        c.Ajoute(genre, communs + 1, std::to_string(dernierConsole), std::to_string(dernierShow));
    }
    // Entries after the later of the two ends are compared as raw bytes. With no console flag this
    // starts just after the show's last shot, or from 0 when the show is empty.
    for (std::int32_t i = std::max(dernierConsole, dernierShow) + 1; i < NbTirMax; ++i)
        c.Libre(i);
    return v;
}

// Slot numbers come in the order of Emplacements, which CompareEmplacements sorts.
std::vector<int> VerdictConsole::EmplacementsIdentiques() const
{
    std::vector<int> n;
    for (const auto& v : Emplacements)
        if (v.Identique())
            n.push_back(v.Emplacement);
    return n;
}

std::string VerdictConsole::Texte(Langue langue) const
{
    const std::vector<int> n = EmplacementsIdentiques();
    std::string t;
    // One matching slot takes the singular template and several take the plural. Both receive the
    // slot list as text, e.g. "2 and 5".
    if (n.empty())
        t = VerdictAucun.Selon(langue);
    else
        t = Formate((n.size() == 1 ? VerdictUnIdentique : VerdictPlusieursIdentiques).Selon(langue),
                    {ListeEmplacements(n, langue)});
    // The saving advice follows any match. With none, the note says the editor's version was
    // compared.
    if (DocumentModifie)
        t += (n.empty() ? NonEnregistreDifferent : NonEnregistreIdentique).Selon(langue);
    return t;
}

VerdictConsole CompareEmplacements(const std::vector<std::pair<int, ContenuEmplacement>>& lus, const Spectacle& show,
                                   bool documentModifie)
{
    VerdictConsole v;
    v.DocumentModifie = documentModifie;
    // Unprogrammed slots give no verdict here, so a console with none programmed yields an empty
    // list and the "no slot" verdict.
    for (const auto& [emplacement, contenu] : lus)
        if (MarqueProgramme(contenu))
            v.Emplacements.push_back(CompareEmplacement(contenu, emplacement, show, documentModifie));
    // Sorting by slot number keeps the output in slot order whatever order the slots were read in.
    std::sort(v.Emplacements.begin(), v.Emplacements.end(),
              [](const VerdictEmplacement& a, const VerdictEmplacement& b) { return a.Emplacement < b.Emplacement; });
    return v;
}

} // namespace Zent
