#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace tarnwick::meters {

/// On a steady clock.
double Milliseconds();
/// The middle one. There must be some.
double Median(std::vector<double> figures);
/// The milliseconds that `work` takes, by the median of `runs`.
double Typical(int runs, const std::function<void()>& work);
/// How often this thread has called `new`. Always 0 under the sanitizers, which need it themselves.
size_t Allocations();
double HeapMegabytes();
double PeakResidentMegabytes();

}  // namespace tarnwick::meters
