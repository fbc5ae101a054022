// zentora-cli: the editor's shows and devices without a window.
#include "Options.h"
#include "Verbes.h"

#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace ZentCli;
    if (argc < 2)
        return Usage();
    if (std::string(argv[1]) == "--help")
        return Aide();
    const std::map<std::string, int (*)(const std::vector<std::string>&)> verbes = {
        {"dump", VerbeDump},
        {"check", VerbeCheck},
        {"probe", VerbeProbe},
        {"upload", VerbeUpload},
        {"password", VerbePassword},
        {"satellite", VerbeSatellite},
        {"list", VerbeList},
        {"salvo", VerbeSalvo},
        {"pdf", VerbePdf},
        {"export-csv", VerbeExportCsv},
        {"import-csv", VerbeImportCsv},
    };
    const auto verbe = verbes.find(argv[1]);
    if (verbe == verbes.end())
        return Usage();
    return verbe->second(std::vector<std::string>(argv + 2, argv + argc));
}
