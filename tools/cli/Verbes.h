#pragma once

#include <string>
#include <vector>

namespace ZentCli {

// One function per verb, each in a file of its own; the arguments follow
// the verb's name.
int VerbeDump(const std::vector<std::string>& arguments);
int VerbeCheck(const std::vector<std::string>& arguments);
int VerbeProbe(const std::vector<std::string>& arguments);
int VerbeUpload(const std::vector<std::string>& arguments);
int VerbePassword(const std::vector<std::string>& arguments);
int VerbeSatellite(const std::vector<std::string>& arguments);
int VerbeList(const std::vector<std::string>& arguments);
int VerbeSalvo(const std::vector<std::string>& arguments);
int VerbePdf(const std::vector<std::string>& arguments);
int VerbeExportCsv(const std::vector<std::string>& arguments);
int VerbeImportCsv(const std::vector<std::string>& arguments);

} // namespace ZentCli
