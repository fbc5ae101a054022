#include "ErreurAppareil.h"

#include "Options.h"

#include "model/Cp1252.h"
#include "model/SensCodes.h"

#include <nlohmann/json.hpp>

#include <iostream>

int ZentCli::ErreurAppareil(Zent::CodeRetour code, int etape, Zent::Langue langue)
{
    return ErreurAppareil(code, etape, langue, std::string());
}

int ZentCli::ErreurAppareil(Zent::CodeRetour code, int etape, Zent::Langue langue, const std::string& sens)
{
    const Zent::TexteBilingue ligne{"zentora-cli : erreur %u à l'étape %i : %s", "zentora-cli: error %u at step %i: %s"};
    std::cerr << Zent::Cp1252VersUtf8(Zent::Formate(ligne.Selon(langue), {code, etape, sens.empty() ? Zent::SensCodeAppareil(code, langue) : sens}))
              << '\n'
              << nlohmann::json{{"error", code}, {"step", etape}}.dump() << '\n';
    return SortieAppareil;
}
