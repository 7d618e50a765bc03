// What the system knows of this process.
#pragma once

namespace shelvora::bench {

/// Since it was started, loading its libraries included; in steps of 10 ms.
double ProcessAgeSeconds();
/// Of all its threads together.
double ProcessorMilliseconds();
double ResidentMegabytes();
double PeakMegabytes();

}  // namespace shelvora::bench
