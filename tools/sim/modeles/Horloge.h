#pragma once

#include <cstdint>

namespace Modeles {

// The time a device model lives on, given from outside: the simulator's is
// the monotonic clock, an in-process fake's is the test's own.
class Horloge {
public:
    virtual ~Horloge() = default;
    virtual std::int64_t Nanosecondes() = 0;
    virtual void DortJusqua(std::int64_t nanosecondes) = 0;
};

} // namespace Modeles
