#include "files/ListeFichier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zent;
using namespace Zent::Fichier;

namespace {

std::string Suite(std::uint32_t premier, int nombre)
{
    std::string texte;
    for (int i = 0; i < nombre; ++i)
        texte += std::to_string(premier + static_cast<std::uint32_t>(i)) + "\r\n";
    return texte;
}

} // namespace

// What a list file gives the console: the rules the list dialog, the command
// line and the fuzz target all rely on.
TEST(ChargeListe, KeepsTheAcceptedNumbersOnceAndStopsAtTheHundredth)
{
    struct Cas {
        std::string texte;
        std::size_t nombre;
        std::uint32_t premier, dernier;
        bool complete;
    };
    const Cas cas[] = {
        // Out of range (500000000, 0, a word) and repeated numbers are left out.
        {"400000001;500000000;400000001;mot;0;600000002", 2, 400000001, 600000002, false},
        {"", 0, 0, 0, false},
        {Suite(400000000, 99), 99, 400000000, 400000098, false},
        {Suite(400000000, 100), 100, 400000000, 400000099, true},
        // After the hundredth, even a valid new number is not read.
        {Suite(400000000, 100) + "800000000", 100, 400000000, 400000099, true},
        // Repeats do not count towards the hundred.
        {"400000000\r\n" + Suite(400000000, 100), 100, 400000000, 400000099, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.substr(0, 60));
        const ListeChargee chargee = ChargeListe(c.texte);
        EXPECT_EQ(chargee.Liste.Nombre(), c.nombre);
        EXPECT_EQ(chargee.Complete, c.complete);
        if (c.nombre > 0) {
            EXPECT_EQ(chargee.Liste.GetNumSerie(0), c.premier);
            EXPECT_EQ(chargee.Liste.GetNumSerie(c.nombre - 1), c.dernier);
        }
    }
}
