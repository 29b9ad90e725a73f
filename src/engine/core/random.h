#pragma once

#include <cstdint>

namespace tarnwick {

/// A small generator (splitmix64) that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  /// From `low` up to, but not including, `high`.
  int Range(int low, int high) {
    return high > low ? low + static_cast<int>(Next() % static_cast<uint64_t>(high - low)) : low;
  }
  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 40) / (1 << 24);
  }

 private:
  uint64_t Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  uint64_t state_;
};

}  // namespace tarnwick
