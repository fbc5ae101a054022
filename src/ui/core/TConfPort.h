#pragma once

#include "device/RegistrePorts.h"
#include "device/SourcePorts.h"
#include "model/Textes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zent {

inline constexpr const char* MarqueFabricant = "TOVAREX";

// The serial port selector: sorted labels "COMn (path)", the maker's
// bridge marked and preselected, the previous choice kept while it exists.
class TConfPort {
public:
    explicit TConfPort(SourcePorts& source, RegistrePorts& registre = RegistrePorts::Global())
        : Source(source), Registre(registre)
    {
    }

    bool RecherchePorts();
    std::int32_t GetNumeroPortChoisi();
    bool PortModifie();
    bool PortFabricant();
    bool PortPresent() const { return NumeroPortChoisi != 0; }
    static std::int32_t NumeroPortDeTexte(const std::string& label);
    void SetLangue(Langue langue);
    Langue GetLangue() const { return LangueCourante; }

    const std::vector<std::string>& ListePorts() const { return Labels; }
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
};

} // namespace Zent
