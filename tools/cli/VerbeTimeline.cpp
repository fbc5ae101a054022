// zentora-cli timeline SHOW.tir -o FILE.png|FILE.pdf [--width PIXELS]
//   [--lanes satellites|groups] [--lang fr|en]
// Drawing needs Qt: zentora-pdf draws it, as it draws the reports.
#include "Verbes.h"

namespace ZentCli {

int VerbeTimeline(const std::vector<std::string>& arguments)
{
    std::vector<std::string> a = {"timeline"};
    a.insert(a.end(), arguments.begin(), arguments.end());
    return VerbePdf(a);
}

} // namespace ZentCli
