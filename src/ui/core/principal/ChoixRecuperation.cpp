/*
 * Builds the rows of the show-recovery dialog from the recovery copies listed in a folder and
 * carries out the user's choice for each. Fichiers and Lignes_ are filled together in the
 * constructor and kept index-aligned, so every action takes one index i that addresses both
 * vectors. Recupere hands a copy to the main form, Abandonne deletes it, and PlusTard just empties
 * both lists.
 */
#include "ui/core/principal/ChoixRecuperation.h"

#include "model/texte/Cp1252.h"
#include "ui/core/principal/TMainForm.h"

#include <ctime>

namespace Zent {

namespace {

constexpr TexteBilingue MsgJamaisEnregistre{"(jamais enregistré)", "(never saved)"};
constexpr TexteBilingue MsgFichierChange{
    "Attention : le fichier a changé sur le disque après cette copie.",
    "Warning: the file changed on disk after this copy."};
constexpr TexteBilingue MsgFichierDisparu{"Attention : le fichier n'existe plus.",
                                          "Warning: the file no longer exists."};
constexpr TexteBilingue MsgIllisible{"Copie illisible (%s) : elle est gardée dans %s.",
                                     "Unreadable copy (%s): it is kept in %s."};
constexpr TexteBilingue MsgNonOuvert{"Copie illisible (elle ne peut pas être ouverte) : elle est gardée dans %s.",
                                     "Unreadable copy (it cannot be opened): it is kept in %s."};
constexpr TexteBilingue MsgNonCharge{"Le spectacle de cette copie ne se charge pas : elle est gardée dans %s.",
                                     "The show of this copy does not load: it is kept in %s."};

// Turns a nanosecond timestamp into local date and time text, truncated to whole seconds (1 700
// 000 000 999 999 999 ns gives 1 700 000 000 s). English puts the year first; the other language
// uses day/month/year.
std::string HeureLocale(std::int64_t nanosecondes, Langue langue)
{
    const std::time_t t = static_cast<std::time_t>(nanosecondes / 1000000000);
    std::tm tm {};
    // An empty string is returned if the time cannot be converted to local time.
    if (!::localtime_r(&t, &tm))
        return {};
    char texte[64];
    const char* format = langue == Anglais ? "%Y-%m-%d %H:%M:%S" : "%d/%m/%Y %H:%M:%S";
    // strftime returns 0 when the text does not fit in 64 bytes; an empty string is returned then
    // instead of an unfinished buffer.
    return std::strftime(texte, sizeof texte, format, &tm) ? texte : std::string();
}

} // namespace

TextesChoixRecuperation ChoixRecuperation::Textes(Langue l)
{
    TextesChoixRecuperation t;
    t.Titre = TexteBilingue{"Récupération des spectacles", "Show recovery"}.Selon(l);
    t.Explication = TexteBilingue{"Ces spectacles modifiés n'avaient pas été enregistrés quand l'éditeur s'est "
                                  "arrêté. Récupérez-les, abandonnez-les, ou gardez-les pour plus tard.",
                                  "These changed shows were not saved when the editor stopped. Recover them, "
                                  "discard them, or keep them for later."}
                        .Selon(l);
    t.Recuperer = TexteBilingue{"&Récupérer", "&Recover"}.Selon(l);
    t.Abandonner = TexteBilingue{"&Abandonner", "&Discard"}.Selon(l);
    t.PlusTard = TexteBilingue{"&Plus tard", "&Later"}.Selon(l);
    t.Colonnes = {TexteBilingue{"Spectacle", "Show"}.Selon(l), TexteBilingue{"Fichier", "File"}.Selon(l),
                  TexteBilingue{"Dernière modification", "Last change"}.Selon(l),
                  TexteBilingue{"Remarque", "Remark"}.Selon(l)};
    return t;
}

// The folder is listed once; a row is built for each file in the same order, which keeps
// Lignes_[i] describing Fichiers[i].
ChoixRecuperation::ChoixRecuperation(TMainForm& form, const std::string& dossier, Langue langue)
    : Form(form), LangueCourante(langue), Fichiers(Fichier::ListeRecuperations(dossier))
{
    for (const Fichier::FichierRecupere& f : Fichiers)
        Lignes_.push_back(Decrit(f));
}

LigneRecuperation ChoixRecuperation::Decrit(const Fichier::FichierRecupere& f) const
{
    const Langue l = LangueCourante;
    LigneRecuperation ligne;
    // The copy's path is converted from UTF-8 to CP1252 for display; both remark texts use it.
    const std::string copie = Utf8VersCp1252(f.Chemin);
    if (f.Illisible || f.Lecture != Fichier::LectureRecuperation::Lue) {
        // Without readable content, the name is the copy's file name after the last '/'. With no
        // '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is used.
        ligne.Nom = Utf8VersCp1252(f.Chemin.substr(f.Chemin.find_last_of('/') + 1));
        // A copy that could not be opened gets the shorter remark; one that opened but did not
        // read as Lue also names the reading result.
        ligne.Remarque = f.Illisible ? Formate(MsgNonOuvert.Selon(l), {copie})
                                     : Formate(MsgIllisible.Selon(l),
                                               {Fichier::TexteLectureRecuperation(f.Lecture, l), copie});
        ligne.Recuperable = false;
        return ligne;
    }
    const Fichier::Recuperation& r = f.Contenu;
    ligne.Nom = r.Nom;
    // An empty user path means the show was never saved, so there is no file to compare against.
    ligne.Fichier = r.CheminUtilisateur.empty() ? MsgJamaisEnregistre.Selon(l) : Utf8VersCp1252(r.CheminUtilisateur);
    ligne.Heure = HeureLocale(r.DernierChangement, l);
    // A negative recorded size skips the check. A negative current size is reported as a vanished
    // file; any other difference in the fingerprint is reported as a change on disk since the
    // copy.
    if (!r.CheminUtilisateur.empty() && r.Empreinte.Taille >= 0) {
        const Fichier::EmpreinteFichier maintenant = Fichier::EmpreinteDe(r.CheminUtilisateur);
        if (maintenant.Taille < 0)
            ligne.Remarque = MsgFichierDisparu.Selon(l);
        else if (!(maintenant == r.Empreinte))
            ligne.Remarque = MsgFichierChange.Selon(l);
    }
    return ligne;
}

// Refuses an index out of range or a row already marked unrecoverable. On success, both vectors
// drop index i, so later rows move down by one.
bool ChoixRecuperation::Recupere(std::size_t i)
{
    if (i >= Fichiers.size() || !Lignes_[i].Recuperable)
        return false;
    Fichier::FichierRecupere& f = Fichiers[i];
    // If the form cannot open the copy, the row stays in the list but is marked unrecoverable with
    // a remark, so further tries are refused at once.
    if (!Form.OuvreRecuperation(f.Contenu, f.Chemin, f.Verrou)) {
        Lignes_[i].Remarque = Formate(MsgNonCharge.Selon(LangueCourante), {Utf8VersCp1252(f.Chemin)});
        Lignes_[i].Recuperable = false;
        return false;
    }
    Fichiers.erase(Fichiers.begin() + static_cast<std::ptrdiff_t>(i));
    Lignes_.erase(Lignes_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

// Unlike Recupere, this removes the row whether or not it was recoverable, after deleting the copy
// by its path and lock.
void ChoixRecuperation::Abandonne(std::size_t i)
{
    if (i >= Fichiers.size())
        return;
    Fichier::SupprimeRecuperation(Fichiers[i].Chemin, Fichiers[i].Verrou);
    Fichiers.erase(Fichiers.begin() + static_cast<std::ptrdiff_t>(i));
    Lignes_.erase(Lignes_.begin() + static_cast<std::ptrdiff_t>(i));
}

// Only the in-memory lists are emptied; nothing on disk is touched here.
void ChoixRecuperation::PlusTard()
{
    Fichiers.clear();
    Lignes_.clear();
}

} // namespace Zent
