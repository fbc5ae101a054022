/*
 * Turns a program read from a file or a stream into a show: both ChargeSpectacle overloads read
 * into a ProgrammeLu and hand the read error and the result to Applique. Applique either returns a
 * refusal text for the read error or writes the title, serial number, version, backup keys, shots
 * and satellites into the show, in that order, keeping a remark for each shot time the program
 * answers with one. The show is written through, not rebuilt: a refusal met at the satellites
 * leaves the fields and shots already set in place.
 */
#include "files/ChargementFeu.h"

#include "files/LecteurProgramme.h"
#include "files/TexteFichier.h"
#include "model/texte/MessagesTemps.h"

#include <utility>

namespace Zent::Fichier {

namespace {

constexpr TexteBilingue MsgNonAccessible{"Le fichier n'est pas accessible \n\n\r L'opération en cours ne sera pas effectuée",
                                         "File is not accessible.\n\n\rThe current operation will be aborted"};
constexpr TexteBilingue MsgDonneesInvalides{
    "Les données du fichier ne sont pas valides\n\n\r La lecture du fichier ne peut pas être effectuée",
    "Data file are invalid\n\n\rReading of the file will aborted"};
constexpr TexteBilingue MsgAppareil{
    "La version de votre appareil n'est pas compatible avec le logiciel.\n\rVous devez choisir un fichier pour un %s.",
    "The version of your device is not compatible with the software.\n\rYou must choose a file for a %s"};
constexpr TexteBilingue MsgNombreTirs{
    "Le nombre de tirs est trop important.\n\rLe fichier ne peut pas être traité\n\rLe nombre de tirs maximum accepté "
    "est de %i",
    "The number of shots is too high.\n\rThe file can't be used.\n\rThe maximal number of shots is %i."};

CompteRenduChargement Applique(ErreurLecture erreur, ProgrammeLu& lu, Spectacle& s, Langue l, char separateur)
{
    CompteRenduChargement compteRendu;
    // echec returns the report as it stands with the refusal text: Charge stays false and the
    // remarks gathered so far are kept.
    const auto echec = [&](std::string texte) {
        compteRendu.Refus = std::move(texte);
        return compteRendu;
    };
    switch (erreur) {
    case ErreurLecture::Aucune:
        break;
    case ErreurLecture::NonAccessible:
        return echec(MsgNonAccessible.Selon(l));
    case ErreurLecture::Appareil:
        return echec(Formate(MsgAppareil.Selon(l), {CQ52::GetNomAppareil()}));
    case ErreurLecture::NombreTirs:
        return echec(Formate(MsgNombreTirs.Selon(l), {NbTirMax}));
    case ErreurLecture::DonneesInvalides:
        return echec(MsgDonneesInvalides.Selon(l));
    }

    // Cut to the fields' lengths, then stripped again as the next load
    // would strip them.
    s.Titre = Elague(std::string_view(lu.Titre).substr(0, LongueurTitreMax));
    // Both fields are cut to their maximum length before stripping, so a long title loses its tail
    // and then any blanks the cut left at its end.
    s.NumeroSerie = Elague(std::string_view(lu.NumeroSerie).substr(0, LongueurNumSerieMax));
    s.Version = lu.VersionProgramme;
    CQ52& programme = s.Programme;
    for (const SecoursLu& secours : lu.Secours)
        programme.SetVoieSecours(secours.Touche, secours.Voie); // a refusal keeps the key's channel

    compteRendu.VoiesLues.reserve(lu.Tirs.size());
    for (std::size_t n = 0; n < lu.Tirs.size(); ++n) {
        const auto j = static_cast<std::int32_t>(n);
        const TirLu& tir = lu.Tirs[n];
        // Shot 0's channel is reported as 0 whatever the file says, and only later shots are
        // created; the file's channel is recorded before the program can refuse it, which is how a
        // refused channel shows up as a difference.
        const std::int32_t voie = j > 0 ? tir.Voie : 0;
        compteRendu.VoiesLues.push_back(voie);
        if (j > 0)
            programme.CreerTirVoie(j, voie);
        programme.SetTypeTir(j, tir.Manuel, true);
        // Each shot's absolute time is set in file order; MessageResultatTemps turns the returned
        // code into a remark or nothing.
        const CodeRetour code = programme.SetRetardAbsolu(j, tir.Temps, false);
        if (auto remarque = MessageResultatTemps(l, programme, code, j, tir.Temps, separateur))
            compteRendu.Remarques.push_back(std::move(*remarque));
        programme.SetDescription(j, tir.Description);
    }

    for (auto& satelite : lu.Satelites) {
        const CodeRetour code =
            s.ControleNouveauSatelite(satelite->GetNomSatelite(), satelite->GetNumSerie(), Sate::SoixantaineAucune);
        // An empty serial number is accepted; any other refusal abandons the load as invalid data,
        // with the earlier satellites already added and this one not.
        if (code != Succes && code != AvertNumSerieVide)
            return echec(MsgDonneesInvalides.Selon(l));
        s.Satelites.Ajoute(std::move(satelite));
    }
    compteRendu.Charge = true;
    return compteRendu;
}

} // namespace

CompteRenduChargement ChargeSpectacle(const std::string& chemin, Spectacle& spectacle, Langue langue,
                                      char separateurDecimal)
{
    ProgrammeLu lu;
    const ErreurLecture erreur = LitFichierProgramme(chemin, lu);
    return Applique(erreur, lu, spectacle, langue, separateurDecimal);
}

CompteRenduChargement ChargeSpectacle(std::istream& flux, Spectacle& spectacle, Langue langue,
                                      char separateurDecimal)
{
    ProgrammeLu lu;
    const ErreurLecture erreur = LitProgramme(flux, lu);
    return Applique(erreur, lu, spectacle, langue, separateurDecimal);
}

} // namespace Zent::Fichier
