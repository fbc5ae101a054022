#pragma once

#include <string>
#include <vector>

namespace ZentPdf {

// The arguments after "timeline"; the exit code.
int DessineLigneTemps(const std::vector<std::string>& arguments);

} // namespace ZentPdf
