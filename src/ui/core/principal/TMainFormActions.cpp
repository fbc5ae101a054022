/*
 * Turns each command of the main form into work: Execute sends an action to a file command, to a
 * document command run through SurDocument, or to a device window that it describes in a
 * PreparationTransfert and that the frame shows. Document commands act on the frame's current
 * document and then have the frame refresh it. With no current document they do nothing. Exports
 * and imports get a path from the frame, write or read the file, and report failures through Msg
 * in the current language. Console readback and CSV import each open a new document with FileNew
 * and fill it before the refresh.
 */
#include "ui/core/principal/TMainForm.h"

#include "files/Csv.h"
#include "files/EcritureSure.h"
#include "files/ListeFichier.h"
#include "model/texte/Cp1252.h"
#include "model/texte/Saisie.h"
#include "model/Temps.h"
#include "files/EcrivainProgramme.h"
#include "ui/core/appareils/PorteTransfert.h"
#include "ui/core/appareils/RelectureProgramme.h"

#include <filesystem>
#include <sstream>

namespace Zent {

namespace {

// The %s takes the device name; MotPasseTir shows this when the port search finds no port.
constexpr TexteBilingue MsgPasDePort{
    " Il n'y a pas de port série sur votre ordinateur.\nVous devez connecter votre %s et l'allumer pour que le port "
    "série apparaisse.",
    " No serial port on your system.\n you must plug your %s and power it on to identify the serial port"};
constexpr TexteBilingue MsgNonEcrit{"Le fichier \"%s\" n'a pas pu être écrit.", "The file \"%s\" could not be written."};
constexpr TexteBilingue MsgInaccessible{"Le fichier \"%s\" n'est pas accessible.", "The file \"%s\" is not accessible."};
constexpr TexteBilingue TitreDecalage{"Décalage de la musique", "Music offset"};
constexpr TexteBilingue LibelleDecalage{
    "Moment de la musique, en secondes, où le spectacle commence (négatif : la musique commence après) :",
    "Moment of the music, in seconds, where the show starts (negative: the music starts after it):"};
// Shown both when the typed text is not a number and when the document refuses the value; %s is
// the text exactly as typed.
constexpr TexteBilingue MsgDecalage{"\"%s\" n'est pas un décalage valable : un nombre de secondes, au plus un jour.",
                                    "\"%s\" is not a valid offset: a number of seconds, at most a day."};
constexpr const char* FiltreExportCsv = "CSV (*.csv)";
// The two image formats are separated by ";;", so the user may pick either one in the same dialog.
constexpr const char* FiltreExportLigne = "PNG (*.png);;PDF (*.pdf)";
// Accepts both letter cases of the extensions, and also .txt files.
constexpr const char* FiltreImportCsv = "CSV (*.csv *.CSV *.txt *.TXT)";

// The add dialog as the frame shows it.
class VueAjoutCadre : public VueAjoutSatelite {
public:
    explicit VueAjoutCadre(CadrePrincipal& cadre) : Cadre(cadre) {}
    bool Montre(TDialogAjoutSatelite& dialogue) override { return Cadre.MontreAjoutSatelite(dialogue); }

private:
    CadrePrincipal& Cadre;
};

} // namespace

void TMainForm::Execute(Action action)
{
    // One row per command; the frame only shows what a row asks of it.
    switch (action) {
    case Action::Nouveau: FileNew(); return;
    case Action::Ouvrir: FileOpen(); return;
    case Action::Enregistrer: FileSave(); return;
    case Action::EnregistrerSous: FileSaveAs(); return;
    case Action::Fermer: FileFermerItemClick(); return;
    case Action::ExportCsv: ExporteCsv(); return;
    case Action::ExportLigne: ExporteLigne(); return;
    case Action::ImportCsv: ImporteCsv(); return;
    case Action::ChoisirMusique: SurDocument([this](TFenetreEnfant& d) { ChoisitMusique(d); }); return;
    case Action::DecalageMusique: SurDocument([this](TFenetreEnfant& d) { DecalageMusique(d); }); return;
    case Action::RetirerMusique: SurDocument([](TFenetreEnfant& d) { d.RetireMusique(); }); return;
    case Action::Annuler: SurDocument([](TFenetreEnfant& d) { d.Annuler(); }); return;
    case Action::Refaire: SurDocument([](TFenetreEnfant& d) { d.Refaire(); }); return;
    case Action::SupprimerTir: SurDocument([](TFenetreEnfant& d) { d.SupprimeTir(); }); return;
    case Action::InsererTir: SurDocument([](TFenetreEnfant& d) { d.InsereTir(); }); return;
    case Action::Verification: SurDocument([](TFenetreEnfant& d) { d.AfficheVerification(); }); return;
    case Action::Rafale: SurDocument([this](TFenetreEnfant& d) { Rafale(d); }); return;
    case Action::AjoutSatelite: SurDocument([this](TFenetreEnfant& d) { AjoutSatelite(d); }); return;
    case Action::SuppressionSatelite: SurDocument([this](TFenetreEnfant& d) { SuppressionSatelite(d); }); return;
    case Action::ConfigurationPort:
        // The language is set again on each use, so the selector follows a language change made
        // since the last time.
        Selecteur.SetLangue(LangueCourante);
        Cadre.MontreSelecteurPort(Selecteur);
        return;
    case Action::CodeSecret: MotPasseTir(); return;
    case Action::Transfert:
        // d may be null here; it is dereferenced only after PorteTransfert returns true.
        if (TFenetreEnfant* d = Cadre.DocumentCourant(); PorteTransfert(d, Msg, Racine.Sonore, LangueCourante))
            Cadre.MontreAppareil(PreparationTransfert::Envoi(d->GetSpectacle(), LangueCourante));
        return;
    case Action::ProgrammerSatelite:
        // With no satellites in the show, nothing is shown and no message is given.
        if (TFenetreEnfant* d = Cadre.DocumentCourant(); d && !d->GetSpectacle().Satelites.EstVide())
            Cadre.MontreAppareil(PreparationTransfert::TableSatelites(d->GetSpectacle(), LangueCourante));
        return;
    case Action::ComparerSatelite:
        if (TFenetreEnfant* d = Cadre.DocumentCourant(); d && !d->GetSpectacle().Satelites.EstVide()) {
            d->ValidationSaisies(); // an output's channel being typed counts
            // The comparison reuses the satellite-table preparation and changes only the window it
            // opens.
            PreparationTransfert p = PreparationTransfert::TableSatelites(d->GetSpectacle(), LangueCourante);
            p.Fenetre = FenetreAppareil::ComparaisonSatelite;
            Cadre.MontreAppareil(p);
        }
        return;
    case Action::ComparerConsole:
        // The show as the document holds it, its cell being typed included.
        if (TFenetreEnfant* d = Cadre.DocumentCourant()) {
            d->ValidationSaisies();
            // The modified flag and the file name go with the show, so the comparison window knows
            // which document it is and whether it is saved.
            Cadre.MontreAppareil(PreparationTransfert::Comparaison(d->GetSpectacle(), d->FichierModifie(),
                                                                   d->NomFichier(), LangueCourante));
        }
        return;
    case Action::LireConsole:
        Cadre.MontreAppareil(
            PreparationTransfert::Relecture(LangueCourante, [this](const ProgrammeRelu& relu) { OuvreRelecture(relu); }));
        return;
    // The braces are needed because p is declared inside the case.
    case Action::ListesSatelites: {
        PreparationTransfert p;
        p.Fenetre = FenetreAppareil::ListesRecherche;
        p.LaLangue = LangueCourante;
        Cadre.MontreAppareil(p);
        return;
    }
    case Action::ConfigImprimante:
    case Action::Imprimer:
    case Action::Apercu:
    case Action::ExportPdf:
    case Action::ImprimerAppuis:
    case Action::ExportAppuis:
    case Action::Quitter:
    case Action::Mosaique:
    case Action::Cascade:
    case Action::Reorganiser:
    case Action::Guide:
    case Action::APropos:
    // The work runs beside the document's window, which follows it.
    case Action::DetecterBattements: Cadre.CommandeCadre(action); return;
    // No command behind them yet: they stay disabled.
    case Action::Couper:
    case Action::Copier:
    case Action::Coller:
    // NbActions only counts the actions, so it has no command.
    case Action::NbActions: return;
    }
}

void TMainForm::SurDocument(const std::function<void(TFenetreEnfant&)>& commande)
{
    // The refresh runs after every command, even one that changed nothing.
    if (TFenetreEnfant* d = Cadre.DocumentCourant()) {
        commande(*d);
        Cadre.RafraichitDocument(*d);
    }
}

void TMainForm::Rafale(TFenetreEnfant& document)
{
    TGestionRafale rafale;
    rafale.SetLangue(LangueCourante);
    rafale.SetSeparateur(Racine.SeparateurDecimal);
    // The callback shows the burst dialog through the frame. It captures rafale by reference, so
    // it is valid only during this call.
    document.Rafale(rafale, [&] { return Cadre.MontreRafale(rafale); });
}

void TMainForm::AjoutSatelite(TFenetreEnfant& document)
{
    // Commits any cell still being typed, so the dialog works on the show as the table shows it.
    document.ValidationSaisies();
    TDialogAjoutSatelite logique(Msg, Racine.Sonore);
    logique.SetLangue(LangueCourante);
    VueAjoutCadre vue(Cadre);
    FluxAjoutSatelite(document, logique, vue, Msg, Racine.Sonore);
}

void TMainForm::SuppressionSatelite(TFenetreEnfant& document)
{
    document.ValidationSaisies();
    TDialogSupressionSat logique;
    logique.SetLangue(LangueCourante);
    FluxSuppressionSatelite(document, logique, [this](TDialogSupressionSat& l) { return Cadre.MontreSuppressionSatelite(l); });
}

void TMainForm::MotPasseTir()
{
    // A search keeps the user's pick (made here or in a dialog) and follows
    // a bridge plugged in since.
    Selecteur.RecherchePorts();
    const std::int32_t port = Selecteur.GetNumeroPortChoisi();
    // A number of zero or less means no usable port.
    if (port <= 0) {
        Msg.Affiche(GenreMessage::Erreur, Formate(MsgPasDePort.Selon(LangueCourante), {CQ52::GetNomAppareil()}),
                    Boutons::Ok);
        return;
    }
    PreparationTransfert p;
    p.Fenetre = FenetreAppareil::MotPasse;
    p.LaLangue = LangueCourante;
    p.NumeroPort = port;
    Cadre.MontreAppareil(p);
}

std::string TMainForm::NomVoisin(const TFenetreEnfant& document, const std::string& extension)
{
    // Example: "dir/fete.old" with ".csv" gives "dir/fete.csv". A document never saved uses its
    // caption, converted from CP1252 to UTF-8, such as "Nouveau1" giving "Nouveau1.csv".
    const std::string& nom = document.NomFichier();
    if (nom.empty())
        return Cp1252VersUtf8(document.Caption()) + extension;
    return std::filesystem::path(nom).replace_extension(extension).string();
}

void TMainForm::ExporteCsv()
{
    TFenetreEnfant* d = Cadre.DocumentCourant();
    if (!d)
        return;
    const std::string chemin = Cadre.ChoisitExport(NomVoisin(*d, ".csv"), FiltreExportCsv, "csv");
    // An empty path means the user cancelled. When ExportPossibleVers refuses the path, nothing is
    // written and no message is shown here.
    if (chemin.empty() || !d->ExportPossibleVers(chemin))
        return;
    // The decimal character of the CSV comes from the locale name, the application's decimal
    // separator and the language.
    const char decimal = Fichier::DecimalCsvPour(Racine.NomLocale, Racine.SeparateurDecimal, LangueCourante);
    if (!Fichier::EcritFichierSur(chemin, d->TexteCsv(decimal)))
        Msg.Affiche(GenreMessage::Erreur, Formate(MsgNonEcrit.Selon(LangueCourante), {Utf8VersCp1252(chemin)}),
                    Boutons::Ok);
}

void TMainForm::ExporteLigne()
{
    TFenetreEnfant* d = Cadre.DocumentCourant();
    if (!d)
        return;
    d->ValidationSaisies(); // the picture shows what the table shows
    const std::string chemin = Cadre.ChoisitExport(NomVoisin(*d, ".png"), FiltreExportLigne, "png");
    if (chemin.empty() || !d->ExportPossibleVers(chemin))
        return;
    // The frame draws the timeline into the chosen file; a false return is reported as a file that
    // could not be written.
    if (!Cadre.EcritLigneTemps(*d, chemin))
        Msg.Affiche(GenreMessage::Erreur, Formate(MsgNonEcrit.Selon(LangueCourante), {Utf8VersCp1252(chemin)}),
                    Boutons::Ok);
}

// The new document reads the show as a file would give it, so that every
// view fills as on opening; it stays unsaved.
void TMainForm::OuvreRelecture(const ProgrammeRelu& relu)
{
    // FileNew returns the new document, which goes on to read the program and be refreshed.
    TFenetreEnfant& d = FileNew();
    // The show read from the console is turned into program-file text with the current decimal
    // separator, then parsed by the same reader as a file on disk.
    std::istringstream flux(Fichier::ContenuProgramme(relu.Show, Racine.SeparateurDecimal));
    d.LectureFlux(flux);
    std::string texte;
    // The remarks are joined one per line and shown as a single warning, and only when there is at
    // least one.
    for (const Remarque& r : relu.Remarques(LangueCourante))
        texte += r.Texte + "\n";
    if (!texte.empty())
        Msg.Affiche(GenreMessage::Avertissement, texte, Boutons::Ok);
    Cadre.RafraichitDocument(d);
}

void TMainForm::ImporteCsv()
{
    const std::string chemin = Cadre.ChoisitOuverture(FiltreImportCsv);
    if (chemin.empty())
        return;
    const auto octets = Fichier::LitFichierListe(chemin);
    Spectacle show;
    // When the file cannot be read, the report is default-built. The message then names the
    // inaccessible file instead of quoting the importer.
    const Fichier::ImportCsv rapport = octets ? Fichier::ImporteCsv(*octets, show, LangueCourante) : Fichier::ImportCsv{};
    if (!rapport.Lu) {
        Msg.Affiche(GenreMessage::Erreur,
                    octets ? rapport.Message
                           : Formate(MsgInaccessible.Selon(LangueCourante), {Utf8VersCp1252(chemin)}),
                    Boutons::Ok);
        return;
    }
    // A document is made only after a successful import, so a failed import leaves no empty
    // window.
    TFenetreEnfant& d = FileNew();
    d.PrendImportCsv(show, rapport);
    Cadre.RafraichitDocument(d);
}

void TMainForm::ChoisitMusique(TFenetreEnfant& document)
{
    const std::string chemin = Cadre.ChoisitOuverture(FiltreMusique(LangueCourante));
    if (chemin.empty())
        return;
    std::error_code ec;
    // The error_code form does not throw. On failure the path is kept as chosen.
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, ec);
    // lexically_normal removes "." and ".." steps: "a/./b/../m.mp3" becomes "a/m.mp3".
    document.ChoisitMusique((ec ? std::filesystem::path(chemin) : absolu).lexically_normal().string());
}

void TMainForm::DecalageMusique(TFenetreEnfant& document)
{
    // The current offset, written with the application's decimal separator, is the dialog's
    // starting text.
    const std::string actuel =
        TexteDecimal(document.GetSpectacle().Plan.Musique.Decalage, Racine.SeparateurDecimal);
    const std::optional<std::string> saisi =
        Cadre.SaisitTexte(TitreDecalage.Selon(LangueCourante), LibelleDecalage.Selon(LangueCourante), actuel);
    // No value means the user cancelled, so no message is shown.
    if (!saisi)
        return;
    const std::optional<double> valeur = LitNombreSaisi(*saisi);
    if (!valeur || document.SetDecalageMusique(*valeur) != Succes)
        Msg.Affiche(GenreMessage::Erreur, Formate(MsgDecalage.Selon(LangueCourante), {*saisi}), Boutons::Ok);
}

} // namespace Zent
