#pragma once

namespace Modeles {

// The speed a divisor selects (console: 16 bits, satellite: 8 bits); an
// unknown divisor leaves the device at 9600.
inline int VitesseDuDiviseur(int diviseur, bool console)
{
    static const int table[][3] = {{4800, 1665, 255}, {9600, 832, 129},  {14400, 554, 86},  {19200, 416, 64},
                                   {38400, 207, 32},  {56000, 142, 21},  {57600, 138, 20},  {115200, 68, 10},
                                   {128000, 61, 9},   {256000, 30, 4}};
    for (const auto& v : table)
        if (v[console ? 1 : 2] == diviseur)
            return v[0];
    return 9600;
}

} // namespace Modeles
