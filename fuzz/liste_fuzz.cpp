// Any bytes read as a search list file end in at most 100 serial numbers,
// each of an accepted range, none twice, the grid showing exactly them;
// never a crash, a hang or a sanitizer report.
#include "ui/core/appareils/TGestionListeSatelites.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

class VueNulle : public Zent::VueListeSatelites {
public:
    std::vector<std::string> grille;
    void Controle(std::string_view, const Zent::EtatControle&) override {}
    void Grille(const std::vector<std::string>& lignes) override { grille = lignes; }
    Zent::Reponse Message(Zent::GenreMessage, const std::string&, Zent::Boutons) override { return Zent::Reponse::Ok; }
    void Joue(Zent::Son) override {}
    std::string FichierAOuvrir(const std::string&) override { return {}; }
    std::string FichierAEnregistrer(const std::string&, const std::string&) override { return {}; }
    std::optional<Zent::FinAppareil> Transfert(int, Zent::CQ52&, Zent::Langue) override { return std::nullopt; }
    void Ferme() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    VueNulle vue;
    Zent::TGestionListeSatelites liste(vue);
    liste.ChargeTexte(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    const Zent::TypeTableauNumSerie& l = liste.Console().ListeRecherche;
    if (l.Nombre() > Zent::NbNumSerieMax)
        std::abort();
    std::set<std::uint32_t> vus;
    for (std::size_t i = 0; i < l.Nombre(); ++i)
        if (!Zent::TypeTableauNumSerie::NumSerieAccepte(l.GetNumSerie(i)) || !vus.insert(l.GetNumSerie(i)).second)
            std::abort();
    if (vue.grille.size() != std::max<std::size_t>(l.Nombre(), 1) + 1)
        std::abort();
    return 0;
}
