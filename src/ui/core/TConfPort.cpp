/*
 * Lists serial ports as sorted, de-duplicated labels "COMn (path)", with the maker's mark added
 * where the port reports a maker. A search picks the first marked label. Failing that, it picks
 * the label with the previously chosen number, and failing that, the first label. The choice is
 * held both as an index into the labels and as a port number, where 0 means none. Getters run a
 * search lazily while no port is chosen.
 */
#include "ui/core/TConfPort.h"

#include <algorithm>
#include <cctype>

namespace Zent {

bool TConfPort::RecherchePorts()
{
    const std::int32_t precedent = NumeroPortChoisi;
    Labels.clear();
    Index = -1;
    const auto ports = Source.Ports();
    // A failed listing returns false with no port, while an empty list returns true, also with no
    // port.
    if (!ports) {
        NumeroPortChoisi = 0;
        return false;
    }
    for (const PortTrouve& p : *ports) {
        // The COM number comes from the registry's number for the path, not from the path itself.
        std::string label = "COM" + std::to_string(Registre.NumeroDe(p.Chemin)) + " (" + p.Chemin + ")";
        if (p.Fabricant)
            label += std::string(" : ") + MarqueFabricant;
        if (std::find(Labels.begin(), Labels.end(), label) == Labels.end())
            Labels.push_back(label);
    }
    std::sort(Labels.begin(), Labels.end());
    if (Labels.empty()) {
        NumeroPortChoisi = 0;
        return true;
    }
    // A marked label wins at once, and retenu remembers the first label whose number matches the
    // previous choice.
    int retenu = -1;
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        if (Labels[i].find(MarqueFabricant) != std::string::npos) {
            Index = static_cast<int>(i);
            break;
        }
        if (retenu < 0 && NumeroPortDeTexte(Labels[i]) == precedent)
            retenu = static_cast<int>(i);
    }
    if (Index < 0)
        Index = retenu >= 0 ? retenu : 0;
    NumeroPortChoisi = NumeroPortDeTexte(Labels[static_cast<std::size_t>(Index)]);
    return true;
}

// While no port is chosen, each call searches again.
std::int32_t TConfPort::GetNumeroPortChoisi()
{
    if (NumeroPortChoisi <= 0)
        RecherchePorts();
    return NumeroPortChoisi;
}

// True only when the search succeeded and picked a different number than before.
bool TConfPort::PortModifie()
{
    const std::int32_t precedent = NumeroPortChoisi;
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

// The text is trimmed of leading blanks and upper-cased, then digits are read after "COM", or from
// index 2 when there is none. Reading stops once the value reaches 100000000, so it fits in 32
// bits. " com12 (x)" gives 12, and text with no digit there gives 0.
std::int32_t TConfPort::NumeroPortDeTexte(const std::string& label)
{
    std::string t = label;
    const auto debut = t.find_first_not_of(' ');
    t = debut == std::string::npos ? std::string() : t.substr(debut);
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t com = t.find("COM");
    std::size_t i = com == std::string::npos ? 2 : com + 3;
    long long n = 0;
    bool chiffre = false;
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
    // Index and port number follow the dialog's choice together.
    Index = index;
    NumeroPortChoisi = NumeroPortDeTexte(Labels[static_cast<std::size_t>(index)]);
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
