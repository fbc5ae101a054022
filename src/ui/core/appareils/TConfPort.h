#pragma once

#include "device/RegistrePorts.h"
#include "device/SourcePorts.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

inline constexpr const char* MarqueFabricant = "TOVAREX";

// The serial port selector: sorted labels "COMn (path)", the maker's
// bridge marked and preselected. The user's pick (made here or in any
// selector over the same source) stays chosen while it exists; only a
// bridge that was not there at the previous search replaces it, and when
// several appear at once the choice stays and they are listed.
class TConfPort {
public:
    explicit TConfPort(SourcePorts& source) : TConfPort(source, source.Registre()) {}
    TConfPort(SourcePorts& source, RegistrePorts& registre) : Source(source), Registre(registre) {}

    bool RecherchePorts();
    std::int32_t GetNumeroPortChoisi();
    bool PortModifie();
    bool PortFabricant();
    bool PortPresent() const { return NumeroPortChoisi != 0; }
    static std::int32_t NumeroPortDeTexte(const std::string& label);
    // "COMn (path)", as the list shows a port.
    static std::string Libelle(std::int32_t numero, const std::string& chemin);
    // The maker's bridges that were not there at the previous search, by
    // their labels (none at the first search).
    const std::vector<std::string>& PontsApparus() const { return Apparus; }
    void SetLangue(Langue langue);
    Langue GetLangue() const { return LangueCourante; }

    const std::vector<std::string>& ListePorts() const { return Labels; }
    // Why the port listed at `index` would be refused to this user and
    // what to do, before anyone tries it; empty when nothing says so.
    std::string Refus(int index) const;
    int IndexPortChoisi() const { return Index; }
    // The dialog's choice.
    void ValidationClick(int index);

    struct Textes {
        std::string Titre, Groupe, Valider, Recherche, PasDePort;
    };
    Textes LesTextes() const;

private:
    SourcePorts& Source;
    RegistrePorts& Registre;
    Langue LangueCourante = Francais;
    std::vector<std::string> Labels;
    int Index = -1;
    std::int32_t NumeroPortChoisi = 0;
    // The bridges of the previous search; none before the first.
    std::optional<std::vector<std::int32_t>> PontsVus;
    std::vector<std::string> Apparus;
    // The chosen port is the user's pick, not a preselection.
    bool ChoixExplicite = false;
    // The user's last pick this selector has followed.
    unsigned GenerationVue = 0;
};

} // namespace Zent
