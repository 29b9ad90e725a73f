// What libFuzzer calls. scripts/fuzz builds and runs it.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "fuzz/targets.h"

// Runs one input through the target that FUZZ_TARGET names. The statics are set up at the first
// call, so a target that keeps a session launches it once for the whole run. An exception is not
// caught here, so a broken promise ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarnwick;
  static const log::Redirect quiet([](log::Level, const std::string&) {});
  static const char* const name = std::getenv("FUZZ_TARGET");
  // Never destroyed: at exit, a session would outlive the statics it uses.
  static const auto* target = new fuzz::Target(fuzz::Targets().at(name ? name : "")());
  (*target)(std::string(data, data + size));
  return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// A changed byte seldom gets past the parser, so most changes are made to a whole word or line.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  std::string text(data, data + size);
  // Views into text, good only until its first change.
  std::vector<std::string_view> words;
  const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
  for (auto end = text.begin();;) {
    const auto begin = std::find_if(end, text.end(), inWord);
    if (begin == text.end()) break;
    end = std::find_if_not(begin, text.end(), inWord);
    words.emplace_back(begin, end);
  }
  std::mt19937 random(seed);
  // With no word to work on, and otherwise one time in three, libFuzzer's own changes are used.
  if (words.empty() || random() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);

  constexpr std::string_view kAwkward[] = {"",           "0", "-1", "1e6", "1e-40",
                                           "2147483647", "~", "[]", "{}"};
  const std::string_view word = words[random() % words.size()];
  const size_t at = word.data() - text.data();
  switch (random() % 3) {
    case 0:
      text.replace(at, word.size(), kAwkward[random() % std::size(kAwkward)]);
      break;
    case 1:
      // Copies the other word first, since it is a view into the very text being changed.
      text.replace(at, word.size(), std::string(words[random() % words.size()]));
      break;
    default:
      // On the first line rfind gives npos, and npos + 1 wraps to 0, the start of the text. On the
      // last line find gives npos, so erase runs to the end. The line break itself stays.
      const size_t line = text.rfind('\n', at) + 1;
      text.erase(line, text.find('\n', at) - line);
  }
  // Cuts the result to maxSize and answers how many bytes were written.
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}
