/*
 * Measures time, memory and allocations. It replaces the global `new` and `delete` to count
 * allocations, and asks the C library and the system for the rest.
 */
#include "tools/meters.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace {
// One for each thread, so other threads' allocations do not count and no lock is needed.
thread_local size_t allocations = 0;
}

#ifndef __SANITIZE_ADDRESS__
// `malloc(0)` may return null, which would pass for a failure, so at least one byte is asked for.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace tarnwick::meters {

double Milliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double Median(std::vector<double> figures) {
  // For an even number this is the upper of the middle two: of 4 figures, the third smallest.
  const auto middle = figures.begin() + std::ssize(figures) / 2;
  std::ranges::nth_element(figures, middle);
  return *middle;
}

double Typical(int runs, const std::function<void()>& work) {
  std::vector<double> times(runs);
  for (double& time : times) {
    const double start = Milliseconds();
    work();
    time = Milliseconds() - start;
  }
  return Median(std::move(times));
}

size_t Allocations() { return allocations; }

double HeapMegabytes() {
  const auto heap = mallinfo2();
  // glibc counts blocks that it maps separately in `hblkhd`.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives `ru_maxrss` in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace tarnwick::meters
