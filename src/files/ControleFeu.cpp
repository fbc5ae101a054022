/*
 * Checks a show and words each problem as a Constat in the chosen language. ControleSpectacle
 * walks the shots from 0, turns the program's own ControleTir verdict into a message, then may
 * warn about channels no satellite carries and compare the time table's displayed texts with the
 * stored values; the name check comes last. LigneVerification turns one Constat into the line
 * verification lists.
 */
#include "files/ControleFeu.h"

#include "model/texte/Saisie.h"

namespace Zent::Fichier {

namespace {

constexpr TexteBilingue PrefixeTir{"Tir n°%03i,", "Shot n°%03i,"};
constexpr TexteBilingue PrefixeNom{"Nom Programme", "Program Name"};
constexpr TexteBilingue GraviteErreur{" ERREUR : ", " ERROR : "};
constexpr TexteBilingue GraviteAvertissement{" ATTENTION : ", " WARNING : "};

constexpr TexteBilingue MsgIndex{"Le Numero de tir %i n'est pas un tir valide.", "The shot N°%i is not a valid shot."};
constexpr TexteBilingue MsgInactif{"Le tir n°%i est inactif.", "The shot n°%i is not active."};
constexpr TexteBilingue MsgVoie{"Le Numero de voie %i est invalide.", "The way N°%i is invalid."};
constexpr TexteBilingue MsgRetard{"Le retard relatif %fs est non valide.", "The relative time %fs is not vbalid."};
constexpr TexteBilingue MsgAbsolu{"Le retard absolu %fs n'est pas bon.", "The Absolute time %fs is wrong."};
constexpr TexteBilingue MsgDifference{"Il y a une difference entre le temps entre tirs et le temps total.",
                                      "There is a difference with the time between shots and the total time."};
constexpr TexteBilingue MsgSecours{"La voie n°%i est affectée à la touche F%i.",
                                   "the way N°%i is destined to the pushbutton F%i."};
constexpr TexteBilingue MsgDejaUtilisee{"La voie n°%i est déjà utilisée au tir N°%i.",
                                        "Way n°%i already used for the shot n°%i."};
constexpr TexteBilingue MsgInconnue{"L'erreur N°%u est inconnue.", "The error N°%u is unknow."};

constexpr TexteBilingue MsgVoieAffichee{
    "La valeur de voie n°%i affichée ne correspond pas à la valeur mémorisée %i.",
    "The value of line n°%i displayed do not coincide with the memorized value %i."};
constexpr TexteBilingue MsgPasEntier{"La valeur \"%s\" saisie n'est pas un entier.",
                                     "The value %s is not an integer number."};
constexpr TexteBilingue MsgPasNombre{"La valeur \"%s\" saisie n'est pas un nombre.", "The value %s is not a number."};
constexpr TexteBilingue MsgRetardAffiche{
    "Le temps relatif, %fs, affiché ne correspond pas au temps mémorisé, %fs.",
    "The relative time, %fs, displayed do not coincide with the memorized time, %fs."};
constexpr TexteBilingue MsgAbsoluAffiche{
    "Le temps absolu, %fs, affiché ne correspond pas au temps mémorisé, %fs",
    "The absolute time, %fs, displayed do not coincide with the memorized time, %fs."};
constexpr TexteBilingue MsgSansNom{
    "Vous n'avez pas saisi de nom pour le programme en mémoire, vous devez en saisir un.",
    "You dont have named the show program, you must give a name."};
constexpr TexteBilingue MsgSansSortie{"La voie n°%i n'est sortie par aucun satellite.",
                                      "Way n°%i is on no satellite output."};

// True as soon as one satellite's RechSortieDeLaVoie gives a non-negative index for the channel.
bool VoieSurUnSatelite(const Sate::TypeListeSatelites& satelites, std::int32_t voie)
{
    for (std::size_t n = 0; n < satelites.Nombre(); ++n)
        if (satelites[n].RechSortieDeLaVoie(voie) >= 0)
            return true;
    return false;
}

} // namespace

std::vector<Constat> ControleSpectacle(const Spectacle& spectacle, Langue l, const OptionsControle& options)
{
    std::vector<Constat> constats;
    const CQ52& m = spectacle.Programme;
    // The satellite warning needs both the option and at least one satellite.
    const bool satelites = options.SortiesSatelites && !spectacle.Satelites.EstVide();

    // The walk stops at the first inactive shot or at NbTirMax, so shots after a gap are not
    // checked.
    for (std::int32_t i = 0; i < NbTirMax && !m.Tir(i).Inactif; ++i) {
        const auto ajoute = [&](Gravite g, CodeConstat c, std::string texte) {
            constats.push_back({i, g, c, std::move(texte)});
        };
        const auto erreur = [&](CodeConstat c, std::string texte) { ajoute(Gravite::Erreur, c, std::move(texte)); };
        const UnTir& tir = m.Tir(i);

        std::int32_t concerne = 0;
        // ControleTir fills concerne with the other party of a clash: the other shot for a reused
        // channel, the key for a backup channel, as the messages below use it.
        const CodeRetour code = m.ControleTir(i, concerne);
        switch (code) {
        case Succes:
            break;
        case ErrIndexHorsTable:
            erreur(CodeConstat::TirInvalide, Formate(MsgIndex.Selon(l), {i}));
            break;
        case ErrTirInactif:
            erreur(CodeConstat::TirInactif, Formate(MsgInactif.Selon(l), {i}));
            break;
        case ErrVoieInvalide:
            erreur(CodeConstat::VoieInvalide, Formate(MsgVoie.Selon(l), {tir.Voie}));
            break;
        case ErrRetardHorsLimites:
            erreur(CodeConstat::RetardInvalide, Formate(MsgRetard.Selon(l), {tir.Retard}));
            break;
        case ErrTempsHorsBornes:
            erreur(CodeConstat::AbsoluInvalide, Formate(MsgAbsolu.Selon(l), {tir.RetardAbsolu}));
            break;
        case ErrRetardIncoherent:
            erreur(CodeConstat::RetardIncoherent, MsgDifference.Selon(l));
            break;
        case ErrVoieDeSecours:
            erreur(CodeConstat::VoieDeSecours, Formate(MsgSecours.Selon(l), {tir.Voie, concerne + 5}));
            break;
        case ErrVoieDejaUtilisee:
            // A reused channel is reported once, on the later shot, as a warning: when shots 3 and
            // 7 share a channel, shot 7's check names shot 3, and shot 3's check, naming 7, adds
            // nothing.
            if (concerne < i)
                ajoute(Gravite::Avertissement, CodeConstat::VoieDejaUtilisee,
                       Formate(MsgDejaUtilisee.Selon(l), {tir.Voie, concerne}));
            break;
        // Any code without its own case is shown by its number as an unknown error.
        default:
            erreur(CodeConstat::ErreurInconnue, Formate(MsgInconnue.Selon(l), {code}));
            break;
        }

        // The start shot's channel is fixed: nothing the user could move to an output.
        if (satelites && i > 0 && !VoieSurUnSatelite(spectacle.Satelites, tir.Voie))
            ajoute(Gravite::Avertissement, CodeConstat::VoieSansSortie, Formate(MsgSansSortie.Selon(l), {tir.Voie}));

        // Without a view to compare, only the program's checks and the satellite warning apply.
        if (!options.Affiche)
            continue;
        const std::string texteVoie = options.Affiche(ColonneTemps::Voie, i);
        // An unreadable text becomes -1 and, like any negative value, is reported as not an
        // integer; a readable one that differs from the stored channel is a mismatch.
        const long long voie = LitEntierSaisi(texteVoie).value_or(-1);
        if (voie >= 0 && voie != tir.Voie)
            erreur(CodeConstat::VoieAffichee, Formate(MsgVoieAffichee.Selon(l), {voie, tir.Voie}));
        else if (voie < 0)
            erreur(CodeConstat::VoiePasEntier, Formate(MsgPasEntier.Selon(l), {texteVoie}));

        // The relative delay and the absolute time are compared the same way, each with its own
        // column, stored value, message and code.
        const struct {
            ColonneTemps colonne;
            double modele;
            const TexteBilingue& difference;
            CodeConstat code;
        } temps[] = {{ColonneTemps::Retard, tir.Retard, MsgRetardAffiche, CodeConstat::RetardAffiche},
                     {ColonneTemps::RetardAbsolu, tir.RetardAbsolu, MsgAbsoluAffiche, CodeConstat::AbsoluAffiche}};
        for (const auto& t : temps) {
            const std::string texte = options.Affiche(t.colonne, i);
            const double valeur = LitNombreSaisi(texte).value_or(-1.0);
            if (valeur >= 0) {
                // Both sides go through ArrondiDixieme, so only a difference that survives it is
                // reported; a negative or unreadable text is reported as not a number.
                if (ArrondiDixieme(valeur) != ArrondiDixieme(t.modele))
                    erreur(t.code, Formate(t.difference.Selon(l), {valeur, t.modele}));
            } else {
                erreur(CodeConstat::TempsPasNombre, Formate(MsgPasNombre.Selon(l), {texte}));
            }
        }
    }

    // Added after every shot under TirSpectacle, so it is always the last finding; a title of
    // spaces alone counts as no name.
    if (Elague(spectacle.Titre, " ").empty())
        constats.push_back({Constat::TirSpectacle, Gravite::Erreur, CodeConstat::SansNom, MsgSansNom.Selon(l)});
    return constats;
}

std::string LigneVerification(const Constat& c, Langue l)
{
    // Example: shot 12, an error, in French gives "Tir n°012, ERREUR : " followed by the message;
    // a finding on the show's name takes the program name prefix instead.
    const std::string prefixe = c.Tir == Constat::TirSpectacle ? PrefixeNom.Selon(l) : Formate(PrefixeTir.Selon(l), {c.Tir});
    return prefixe + (c.Niveau == Gravite::Erreur ? GraviteErreur : GraviteAvertissement).Selon(l) + c.Texte;
}

} // namespace Zent::Fichier
