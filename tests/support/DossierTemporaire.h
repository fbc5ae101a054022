#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ZentTest {

// A fresh folder of the test's own under the system's temporary folder,
// removed with all it holds when the object goes.
class DossierTemporaire {
public:
    explicit DossierTemporaire(const std::string& prefixe = "zentora")
    {
        std::string modele = (std::filesystem::temp_directory_path() / (prefixe + "-XXXXXX")).string();
        if (!mkdtemp(modele.data()))
            throw std::runtime_error("no temporary folder: " + modele);
        Dossier = modele;
    }
    ~DossierTemporaire()
    {
        std::error_code e;
        std::filesystem::remove_all(Dossier, e);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Racine() const { return Dossier; }
    std::string Chemin(const std::string& nom) const { return (Dossier / nom).string(); }

private:
    std::filesystem::path Dossier;
};

} // namespace ZentTest
