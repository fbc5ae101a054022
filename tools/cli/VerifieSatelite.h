#pragma once

#include <string>
#include <vector>

namespace ZentCli {

// zentora-cli verify SHOW.tir --port PATH --satellite NAME [--json] [--yes]
// [--timeout SECONDS] [--lang fr|en]: reads that satellite's channel table,
// writing nothing, and compares it with the show's. `arguments` are
// verify's. Exit 0 the same, 1 different (the differences on stdout, one
// per line or as one JSON document) or no satellite of that name, 2 the
// show cannot be read, 3 a device error (another serial number without
// --yes: serial_refused, nothing read), 64 usage.
int VerifieSatelite(const std::vector<std::string>& arguments);

} // namespace ZentCli
