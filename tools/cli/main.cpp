// zentora-cli: the editor's shows and devices without a window.
#include "Options.h"
#include "Verbes.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace ZentCli;
    if (argc < 2)
        return Usage();
    if (std::string(argv[1]) == "--help")
        return Aide();
    for (const Verbe& verbe : LesVerbes)
        if (argv[1] == std::string(verbe.Nom))
            return verbe.Fonction(std::vector<std::string>(argv + 2, argv + argc));
    return Usage();
}
