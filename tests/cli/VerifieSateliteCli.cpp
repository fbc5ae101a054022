// verify's satellite part as a program of its own: the arguments verify
// would pass it, the same function and exit codes.
#include "VerifieSatelite.h"

#include <string>
#include <vector>

int main(int argc, char** argv) { return ZentCli::VerifieSatelite(std::vector<std::string>(argv + 1, argv + argc)); }
