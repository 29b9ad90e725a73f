#include "tools/report.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "base/log.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tarnwick {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bitmap, width, height, pixels)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Report, lines, errors, warnings, summary, findings, picture)

namespace {

/// A game that is stuck within one frame never comes back to be timed out on its own clock.
constexpr unsigned kSecondsBeforeHung = 600;

const std::string kError = "  error: ";

template <class T>
T Checked(T result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

[[noreturn]] void RunChild(int file, const std::function<void(Report&)>& work) {
  alarm(kSecondsBeforeHung);
  Report report = Collect(work);
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer looks for leaks at exit, and a child never gets there.
  if (__lsan_do_recoverable_leak_check() != 0)
    report.Fail("memory leaked, as told on the standard error");
#endif
  const auto bytes = nlohmann::json::to_cbor(report);
  // Not `exit`: what the parent had built is the parent's to take down.
  _exit(write(file, bytes.data(), bytes.size()) == std::ssize(bytes) ? 0 : 1);
}

/// All that was written to `file`, which is closed.
std::vector<uint8_t> Drain(int file) {
  std::vector<uint8_t> bytes(Checked(lseek(file, 0, SEEK_END), "lseek"));
  Checked(pread(file, bytes.data(), bytes.size(), 0), "pread");
  close(file);
  return bytes;
}

/// Now and then the leak checker's own thread crashes while it stops the others, which says
/// nothing of the game.
bool CheckerFailed(int status, std::string_view said) {
  return WIFEXITED(status) && WEXITSTATUS(status) != 0 &&
         said.find("LeakSanitizer has encountered a fatal error") != std::string_view::npos;
}

Report ReadChild(int file, int status) {
  const std::vector<uint8_t> bytes = Drain(file);
  if (status == 0) return nlohmann::json::from_cbor(bytes).get<Report>();
  Report crash;
  crash.Fail(fmt::format("the game crashed: {}",
                         WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it gave up"));
  return crash;
}

bool AddOnce(std::vector<std::string>& lines, const std::string& line) {
  if (std::ranges::count(lines, line) > 0) return false;
  lines.push_back(line);
  return true;
}

/// The tool runs without the pictures that it renders itself.
bool IsAboutRenderedPicture(const std::string& line) {
  return line.find("art/thumb/") != line.npos || line.find("art/result/") != line.npos;
}

}  // namespace

void Report::Fail(const std::string& what) { errors += AddOnce(lines, kError + what); }

void Report::Warn(const std::string& what) { warnings += AddOnce(lines, "  warning: " + what); }

void Report::Add(const Report& part) {
  lines.insert(lines.end(), part.lines.begin(), part.lines.end());
  findings.insert(findings.end(), part.findings.begin(), part.findings.end());
  errors += part.errors;
  warnings += part.warnings;
}

std::set<std::string> Report::Found(const std::string& kind) const {
  std::set<std::string> values;
  for (const auto& finding : findings) {
    if (finding.first == kind) values.insert(finding.second);
  }
  return values;
}

std::string Report::FirstError() const {
  for (const std::string& line : lines) {
    if (line.starts_with(kError)) return line.substr(kError.size());
  }
  return "";
}

void Report::Print() const {
  for (const std::string& line : lines) fmt::print("{}\n", line);
}

Report Collect(const std::function<void(Report&)>& work) {
  Report report;
  const log::Redirect redirect([&](log::Level level, const std::string& line) {
    if (level == log::Level::Error) report.Fail(line);
    if (level == log::Level::Warning && !IsAboutRenderedPicture(line)) report.Warn(line);
  });
  try {
    work(report);
  } catch (const std::exception& error) {
    report.Fail(error.what());
  }
  return report;
}

std::vector<Report> IsolateEach(size_t count, int jobs,
                                const std::function<void(size_t, Report&)>& work) {
  struct Child {
    size_t index;
    // Files and not pipes, so that a child with much to say never waits for a reader.
    int file, errors;
    bool again;
  };
  std::map<pid_t, Child> running;
  std::vector<Report> reports(count);
  std::vector<std::pair<size_t, bool>> due;
  for (size_t index = count; index-- > 0;) due.emplace_back(index, false);
  while (!due.empty() || !running.empty()) {
    if (!due.empty() && std::ssize(running) < jobs) {
      const size_t index = due.back().first;
      const bool again = due.back().second;
      due.pop_back();
      const int file = Checked(memfd_create("report", 0), "memfd_create");
      const int errors = Checked(memfd_create("errors", 0), "memfd_create");
      const pid_t parent = getpid(), pid = Checked(fork(), "fork");
      if (pid == 0) {
        // A child goes with the tool, at once, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(1);
        dup2(errors, STDERR_FILENO);
        RunChild(file, [&](Report& report) { work(index, report); });
      }
      running[pid] = {index, file, errors, again};
      continue;
    }
    int status = 0;
    const auto child = running.extract(Checked(wait(&status), "wait"));
    if (!child) continue;
    const Child done = child.mapped();
    const std::vector<uint8_t> bytes = Drain(done.errors);
    const std::string said(bytes.begin(), bytes.end());
    fmt::print(stderr, "{}", said);
    if (!done.again && CheckerFailed(status, said)) {
      close(done.file);
      due.emplace_back(done.index, true);
      continue;
    }
    reports[done.index] = ReadChild(done.file, status);
    if (done.again)
      reports[done.index].Warn("played twice: the leak checker failed the first time");
  }
  return reports;
}

}  // namespace tarnwick
