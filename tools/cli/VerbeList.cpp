// zentora-cli list read --port PATH [-o FILE] [--timeout SECONDS] [--lang fr|en]
// zentora-cli list write --port PATH FILE [--timeout SECONDS] [--lang fr|en]
// The console's satellite search list through the list dialog's rules (an
// empty list travels as 400000000) and the transfer dialog's steps: read
// prints it (ten digits a line) or saves it as a list file; write sends a
// list file. Exit 0, 2 a file cannot be read or written, 3 a device error,
// 64 usage, 130/143 Ctrl-C/SIGTERM.
#include "BoucleAppareil.h"
#include "ErreurAppareil.h"
#include "Options.h"
#include "PortDonne.h"
#include "Signaux.h"
#include "Verbes.h"
#include "VueTerminal.h"

#include "device/PortSysteme.h"
#include "files/ListeFichier.h"
#include "model/texte/Cp1252.h"
#include "ui/core/Dialogue.h"
#include "ui/core/appareils/TDlgTransferProg.h"
#include "ui/core/appareils/TGestionListeSatelites.h"

#include <iostream>

namespace ZentCli {

namespace {

using namespace Zent;

// The list dialog without a window: boxes on stderr, its transfers run the
// transfer dialog on the given port.
class VueListeTerminal : public VueListeSatelites {
public:
    VueListeTerminal(std::string chemin, double delai) : Chemin(std::move(chemin)), Delai(delai) {}
    std::optional<FinAppareil> Fin;
    int Boites = 0;

    void Controle(std::string_view, const EtatControle&) override {}
    void Grille(const std::vector<std::string>&) override {}
    Reponse Message(GenreMessage genre, const std::string& texte, Boutons boutons) override
    {
        ++Boites;
        return Terminal.Message(genre, texte, boutons);
    }
    void Joue(Son) override {}
    std::string FichierAOuvrir(const std::string&) override { return {}; }
    std::string FichierAEnregistrer(const std::string&, const std::string&) override { return {}; }
    std::optional<FinAppareil> Transfert(int mode, CQ52& console, Langue langue) override
    {
        PortDonne source(Chemin);
        HorlogeSysteme horloge;
        TDlgTransferProg dialogue(Terminal, AccesPorts{source, horloge, NouveauPortSysteme});
        dialogue.MiseEnRoute();
        dialogue.SetLangue(langue);
        dialogue.SetModeTransfert(mode);
        dialogue.SetConsole(&console);
        Terminal.Commence();
        dialogue.ButtonConnectionClick();
        Fin = ConduitAppareil(dialogue, Terminal, Delai);
        return Fin;
    }
    void Ferme() override {}

private:
    VueTerminal Terminal{false};
    std::string Chemin;
    double Delai;
};

} // namespace

int VerbeList(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || (arguments[0] != "read" && arguments[0] != "write"))
        return Usage();
    const bool lecture = arguments[0] == "read";
    Options o = LitOptions({arguments.begin() + 1, arguments.end()}, {"--port", "--timeout", "--lang", "-o"}, {},
                           lecture ? 0 : 1);
    const Langue langue = o.Langue();
    const auto chemin = o.Valeur("--port");
    const auto delai = Secondes(o.Valeur("--timeout").value_or("10"));
    if (!o.Valide || !chemin || chemin->empty() || !delai || (!lecture && o.Valeur("-o")))
        return Usage();
    const GardeSignaux signaux(langue);
    VueListeTerminal vue(*chemin, *delai);
    TGestionListeSatelites liste(vue);
    liste.SetLangue(langue);
    if (lecture) {
        liste.ButtonLectNumSerieVexaZentoraClick();
    } else {
        if (!liste.ChargeFichier(o.Positionnels[0]))
            return SortieFichier;
        liste.ButtonSauvNumSerieVexaZentoraClick();
    }
    if (!vue.Fin)
        return SortieUsage;
    if (const int sortie = SortieFin(*vue.Fin, langue); sortie != SortieSucces)
        return sortie;
    if (!lecture)
        return SortieSucces;
    if (const auto fichier = o.Valeur("-o"))
        return liste.EnregistreFichier(*fichier) ? SortieSucces : SortieFichier;
    std::cout << Fichier::TexteListe(liste.Console().ListeRecherche);
    return SortieSucces;
}

} // namespace ZentCli
