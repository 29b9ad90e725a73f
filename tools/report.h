#pragma once

#include <fmt/core.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"

namespace tarnwick {

/// What a piece of work has to say, and what it hands back to whoever asked for it.
struct Report {
  void Say(std::string line) { lines.push_back(std::move(line)); }
  /// A fault that is met again and again is told once.
  void Fail(const std::string& what);
  void Warn(const std::string& what);
  /// Takes on the lines, counts and findings of `part`.
  void Add(const Report& part);
  std::set<std::string> Found(const std::string& kind) const;
  std::string FirstError() const;
  void Print() const;

  std::vector<std::string> lines;
  int errors = 0, warnings = 0;
  std::string summary;
  /// Not printed: pairs of a kind and a value.
  std::vector<std::pair<std::string, std::string>> findings;
  Bitmap picture;
};

/// Runs `work`, counting what it logs or throws among the report's errors.
Report Collect(const std::function<void(Report&)>& work);

/// `Collect` for each index below `count`, `jobs` at a time, each in a copy of this process: a
/// crash is one more error. Not while a `Renderer` exists, whose threads the copies would lack.
std::vector<Report> IsolateEach(size_t count, int jobs,
                                const std::function<void(size_t, Report&)>& work);

}  // namespace tarnwick
