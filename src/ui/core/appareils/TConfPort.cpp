/*
 * Lists the serial ports that a source reports and picks one of them. Each port gets a label "COMn
 * (path)", where n is the number the registry gives its path, and the maker's bridges are marked.
 * RecherchePorts does the main work: it rebuilds the list and keeps, in this order of preference,
 * the previous pick, a pick made through the shared source, or a bridge that has just been plugged
 * in. The getters run RecherchePorts whenever no port is chosen. ValidationClick stores the
 * dialog's pick in the source, so other selectors follow it. The chosen number is always parsed
 * back out of the chosen label.
 */
#include "ui/core/appareils/TConfPort.h"

#include "ui/core/appareils/TexteRefusPort.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace Zent {

bool TConfPort::RecherchePorts()
{
    // Kept so the same port can be found again in the rebuilt list, because everything from the
    // last search is cleared first.
    const std::int32_t precedent = NumeroPortChoisi;
    Labels.clear();
    Index = -1;
    Apparus.clear();
    const auto ports = Source.Ports();
    // If there is no port list at all, the search fails and returns false; an empty list is a
    // successful search and is handled below.
    if (!ports) {
        NumeroPortChoisi = 0;
        return false;
    }
    std::vector<std::int32_t> ponts;
    for (const PortTrouve& p : *ports) {
        const std::int32_t numero = Registre.NumeroDe(p.Chemin);
        std::string label = Libelle(numero, p.Chemin);
        if (p.Fabricant) {
            label += std::string(" : ") + MarqueFabricant;
            if (std::find(ponts.begin(), ponts.end(), numero) == ponts.end())
                ponts.push_back(numero);
        }
        // Two ports that give the same number and the same bridge flag produce the same label, and
        // only one copy is kept.
        if (std::find(Labels.begin(), Labels.end(), label) == Labels.end())
            Labels.push_back(label);
    }
    // Labels are sorted as plain strings, so COM10 comes before COM2.
    std::sort(Labels.begin(), Labels.end());
    std::vector<std::int32_t> nouveaux;
    // On the first search PontsVus has no value yet, so no bridge counts as new.
    if (PontsVus)
        for (std::int32_t n : ponts)
            if (std::find(PontsVus->begin(), PontsVus->end(), n) == PontsVus->end())
                nouveaux.push_back(n);
    PontsVus = ponts;
    if (Labels.empty()) {
        NumeroPortChoisi = 0;
        ChoixExplicite = false;
        return true;
    }
    const auto indexDe = [this](std::int32_t numero) {
        for (std::size_t i = 0; i < Labels.size(); ++i)
            if (NumeroPortDeTexte(Labels[i]) == numero)
                return static_cast<int>(i);
        return -1;
    };
    const auto estPont = [this](int i) { return Labels[static_cast<std::size_t>(i)].find(MarqueFabricant) != std::string::npos; };

    // An earlier pick stays explicit only while its port is still listed.
    int choix = indexDe(precedent);
    bool explicite = ChoixExplicite && choix >= 0;
    // A pick made in another window since this selector last looked.
    if (const ChoixPort pick = Source.ChoixUtilisateur(); pick.Generation != GenerationVue) {
        GenerationVue = pick.Generation;
        if (const int i = indexDe(Registre.NumeroDe(pick.Chemin)); i >= 0) {
            choix = i;
            explicite = true;
        }
    }
    int premierApparu = -1;
    for (std::int32_t n : nouveaux) {
        const int i = indexDe(n);
        Apparus.push_back(Labels[static_cast<std::size_t>(i)]);
        if (premierApparu < 0 || i < premierApparu)
            premierApparu = i;
    }
    std::sort(Apparus.begin(), Apparus.end());
    // A bridge just plugged in is the device the user means; two at once
    // leave it to the user, unless nothing worth keeping was chosen.
    if (nouveaux.size() == 1 || (nouveaux.size() > 1 && !(choix >= 0 && (explicite || estPont(choix))))) {
        choix = premierApparu;
        explicite = false;
    }
    // When nothing is kept, the first bridge in list order is preselected, or else the first
    // label.
    if (choix < 0) {
        explicite = false;
        choix = 0;
        for (std::size_t i = 0; i < Labels.size(); ++i)
            if (estPont(static_cast<int>(i))) {
                choix = static_cast<int>(i);
                break;
            }
    }
    Index = choix;
    ChoixExplicite = explicite;
    NumeroPortChoisi = NumeroPortDeTexte(Labels[static_cast<std::size_t>(Index)]);
    return true;
}

std::int32_t TConfPort::GetNumeroPortChoisi()
{
    // Searches lazily, only while no port is chosen; a search that finds nothing leaves 0, so the
    // next call searches again.
    if (NumeroPortChoisi <= 0)
        RecherchePorts();
    return NumeroPortChoisi;
}

bool TConfPort::PortModifie()
{
    const std::int32_t precedent = NumeroPortChoisi;
    // Returns false when the search fails, even though the search has then reset the choice to 0.
    return RecherchePorts() && NumeroPortChoisi != precedent;
}

bool TConfPort::PortFabricant()
{
    if (NumeroPortChoisi <= 0)
        RecherchePorts();
    if (NumeroPortChoisi == 0 || Index < 0)
        return false;
    return Labels[static_cast<std::size_t>(Index)].find(MarqueFabricant) != std::string::npos;
}

std::int32_t TConfPort::NumeroPortDeTexte(const std::string& label)
{
    std::string t = label;
    const auto debut = t.find_first_not_of(' ');
    t = debut == std::string::npos ? std::string() : t.substr(debut);
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t com = t.find("COM");
    // Without "COM", digits are read from the third character on. Example: " com12 (x)" is trimmed
    // and uppercased to "COM12 (X)", which gives 12.
    std::size_t i = com == std::string::npos ? 2 : com + 3;
    long long n = 0;
    bool chiffre = false;
    // Appending stops once n reaches 100000000, so at most nine digits are read and the result
    // fits in 32 bits; a label with no digit gives 0.
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && n < 100000000; ++i) {
        n = n * 10 + (t[i] - '0');
        chiffre = true;
    }
    return chiffre ? static_cast<std::int32_t>(n) : 0;
}

void TConfPort::SetLangue(Langue langue)
{
    if (LangueValide(langue))
        LangueCourante = langue;
}

void TConfPort::ValidationClick(int index)
{
    if (index < 0 || index >= static_cast<int>(Labels.size()))
        return; // nothing listed, nothing chosen
    Index = index;
    NumeroPortChoisi = NumeroPortDeTexte(Labels[static_cast<std::size_t>(index)]);
    ChoixExplicite = true;
    Source.Choisit(Registre.CheminDe(NumeroPortChoisi));
    // Taking the new generation now stops the next search from treating this same pick as one made
    // in another window.
    GenerationVue = Source.ChoixUtilisateur().Generation;
}

std::string TConfPort::Refus(int index) const
{
    if (index < 0 || index >= static_cast<int>(Labels.size()))
        return {};
    const std::string chemin = Registre.CheminDe(NumeroPortDeTexte(Labels[static_cast<std::size_t>(index)]));
    const SystemeDroits& droits = Source.Droits();
    // Only a permission denial gets an explanation; an unknown path or any other permission result
    // gives no text.
    if (chemin.empty() || droits.Permission(chemin) != EACCES)
        return {};
    const auto refus = ExpliqueRefus(EACCES, chemin, droits);
    return refus ? TexteRefus(*refus, LangueCourante) : std::string();
}

std::string TConfPort::Libelle(std::int32_t numero, const std::string& chemin)
{
    return "COM" + std::to_string(numero) + " (" + chemin + ")";
}

TConfPort::Textes TConfPort::LesTextes() const
{
    const Langue l = LangueCourante;
    return {TexteBilingue{"Configuration du port série", "Serial port settings"}.Selon(l),
            TexteBilingue{"Port série", "Serial port"}.Selon(l), TexteBilingue{"Valider", "Valid"}.Selon(l),
            TexteBilingue{"Recherche des Ports", "Ports searching (in progress)"}.Selon(l),
            TexteBilingue{" Pas de port serie", " Pas de port serie"}.Selon(l)};
}

} // namespace Zent
