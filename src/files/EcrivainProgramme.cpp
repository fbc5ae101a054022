/*
 * Turns a show into the line-based program file. It writes header lines of key ; value, the
 * emergency channels, one row per active shot, and, with satellites, one block per satellite. Each
 * text value first goes through Valeur so that it stays on its own line and within the reader's
 * length limits. The result is handed to the safe writer along with the backup name.
 */
#include "files/EcrivainProgramme.h"

#include "files/EcritureSure.h"

#include "model/texte/Cp1252.h"

namespace Zent::Fichier {

namespace {

// Longest header line and longest table line, in bytes, that the reader accepts.
constexpr std::size_t LimiteEntete = 99;
constexpr std::size_t LimiteCorps = 1999;

// A text value never breaks a line, and never makes its line longer than
// the reader takes: it would make the whole file unreadable.
std::string Valeur(std::string texte, std::size_t place)
{
    for (char& c : texte)
        if (c == '\n' || c == '\r' || c == '\0')
            c = ' ';
    if (texte.size() > place) {
        texte.resize(place);
        // What the reader would strip from the cut end goes now, so that the
        // value read back is the value written.
        texte.resize(texte.find_last_not_of(BlancsTexte) + 1);
    }
    return texte;
}

void Ligne(std::string& sortie, std::string_view texte)
{
    sortie.append(texte);
    sortie += '\n';
}

std::string Cle(std::string_view cle, std::string_view separateur, const std::string& valeur, std::size_t limite)
{
    std::string ligne(cle);
    ligne.append(separateur);
    // The value gets what the key and separator leave: "TitreListeTir ; " is 16 bytes, so a title
    // keeps at most 83.
    ligne += Valeur(valeur, limite - ligne.size());
    return ligne;
}

} // namespace

std::string ContenuProgramme(const Spectacle& d, char separateurDecimal)
{
    const CQ52& m = d.Programme;
    const Sate::TypeListeSatelites& satelites = d.Satelites;
    const bool avecSatelites = !satelites.EstVide();
    std::string s;
    // Version 4 marks the satellite blocks and the NbSatelite line; a show without satellites
    // stays a version 3 file.
    Ligne(s, avecSatelites ? "VersionFichier ; 4" : "VersionFichier ; 3");
    Ligne(s, "TypeAppareil ; " + CQ52::GetNomAppareil());
    Ligne(s, Cle("TitreListeTir", " ; ", d.Titre, LimiteEntete));
    Ligne(s, Cle("NumeroSerie", " ; ", d.NumeroSerie, LimiteEntete));
    Ligne(s, Cle("Version", " ; ", d.Version, LimiteEntete));
    if (avecSatelites)
        Ligne(s, "NbSatelite ; " + std::to_string(satelites.Nombre()));
    Ligne(s, "#Debut du tableau des tirs");
    Ligne(s, "NbVoieSecours ; 4");
    Ligne(s, "NbTir ; " + std::to_string(m.GetNbTirs()));
    // These comment lines hold accented letters and are converted to Windows-1252 like the rest of
    // the file.
    Ligne(s, Utf8VersCp1252("# Commande; Numéro du tir de secours; Numéro de voie de secours"));
    for (int k = 0; k < NbVoieSecours; ++k)
        Ligne(s, "VoieSecour ; " + std::to_string(k) + " ; " + std::to_string(m.VoiesDeSecours()[k]));
    Ligne(s, Utf8VersCp1252("#N° de la ligne; Type de la voie; Retard de la voie; Description"));
    Ligne(s, "NumVoie ; TypeVoie ; Retard ; Description");
    // Shots are written up to the first inactive one, and later shots are not reached. A manual
    // shot has type 0, any other 1; the absolute delay is rounded to a tenth.
    for (std::int32_t i = 0; i < NbTirMax && !m.Tir(i).Inactif; ++i) {
        const UnTir& tir = m.Tir(i);
        std::string ligne = std::to_string(tir.Voie) + (tir.Manuel ? " ; 0 ; " : " ; 1 ; ") +
                            TexteDecimal(ArrondiDixieme(tir.RetardAbsolu), separateurDecimal) + " ; ";
        ligne += Valeur(tir.Description, LimiteCorps - ligne.size());
        Ligne(s, ligne);
    }
    // A version 3 file ends after the shot rows, without FinTir.
    if (!avecSatelites)
        return s;

    Ligne(s, "FinTir");
    const std::string debutBloc = Utf8VersCp1252("# Debut du tableau du satélite ");
    for (std::size_t n = 0; n < satelites.Nombre(); ++n) {
        const Sate::CQ31& sat = satelites[n];
        // The name is cut to fit the block's comment line, and the same cut name goes into
        // NomSatelite so both lines agree.
        const std::string nom = Valeur(sat.GetNomSatelite(), LimiteCorps - debutBloc.size());
        Ligne(s, debutBloc + nom);
        Ligne(s, "NomSatelite ;" + nom);
        Ligne(s, "NumSerieSat ;" + std::to_string(sat.GetNumSerie()));
        Ligne(s, std::string("TypeSAt ;") + Sate::TypeAppareilSatelite);
        Ligne(s, "NombreLigneSat ;" + std::to_string(Sate::NbLigneSatelite));
        Ligne(s, "NumSortie ; NumVoie ; Description ; ");
        // Each satellite writes all NbLigneSatelite outputs, each with its channel and
        // description.
        for (std::uint32_t k = 0; k < Sate::NbLigneSatelite; ++k) {
            std::string ligne = std::to_string(k) + " ; " + std::to_string(sat.GetVoieSortie(k)) + " ; ";
            ligne += Valeur(sat.GetDescriptionSortie(k), LimiteCorps - ligne.size());
            Ligne(s, ligne);
        }
        Ligne(s, "FinSat");
    }
    return s;
}

std::string TexteErreurEnregistrement(Langue langue)
{
    return TexteBilingue{"Une erreur d'enregistrement s'est produite.\n\rLe fichier n'a pas pu être enregistré.",
                         "An error of recording occured.\n\rThe file could not be save"}
        .Selon(langue);
}

bool EcritFichierProgramme(const std::string& chemin, const Spectacle& spectacle, char separateurDecimal,
                           const AvantEtape& avant)
{
    // A show opened from its backup is saved in place, without a backup of itself.
    return EcritFichierSur(chemin, ContenuProgramme(spectacle, separateurDecimal), NomSauvegarde(chemin), avant);
}

} // namespace Zent::Fichier
