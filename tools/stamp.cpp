#include "tools/stamp.h"

#include <elf.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "base/files.h"
#include "engine/content/registry.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::string Hash(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;  // 64-bit FNV-1a
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

std::string Contents(const fs::path& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error(file.string() + " cannot be read");
  return *bytes;
}

template <class T>
T At(const std::string& bytes, uint64_t offset, const fs::path& file) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
    throw std::runtime_error(file.string() + " is not an object file that this tool can read");
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

/// The symbols of an object file: those it defines, and those it wants from another.
struct Symbols {
  std::vector<std::string> defined, wanted;
};

Symbols SymbolsOf(const std::string& bytes, const fs::path& file) {
  if (bytes.compare(0, SELFMAG, ELFMAG) != 0 || At<char>(bytes, EI_CLASS, file) != ELFCLASS64)
    throw std::runtime_error(file.string() + " is not a 64-bit object file");
  const auto header = At<Elf64_Ehdr>(bytes, 0, file);
  const auto section = [&](uint64_t i) {
    return At<Elf64_Shdr>(bytes, header.e_shoff + i * sizeof(Elf64_Shdr), file);
  };
  // With very many sections the count is in the first one.
  const uint64_t sections = header.e_shnum ? header.e_shnum : section(0).sh_size;
  Symbols symbols;
  for (uint64_t i = 0; i < sections; ++i) {
    const Elf64_Shdr table = section(i);
    if (table.sh_type != SHT_SYMTAB) continue;
    const Elf64_Shdr names = section(table.sh_link);
    At<char>(bytes, names.sh_offset + names.sh_size - 1, file);
    for (uint64_t at = sizeof(Elf64_Sym); at + sizeof(Elf64_Sym) <= table.sh_size;
         at += sizeof(Elf64_Sym)) {
      const auto symbol = At<Elf64_Sym>(bytes, table.sh_offset + at, file);
      const int binding = ELF64_ST_BIND(symbol.st_info);
      if (binding == STB_LOCAL || symbol.st_name >= names.sh_size) continue;
      std::string name(bytes.c_str() + names.sh_offset + symbol.st_name);
      (symbol.st_shndx == SHN_UNDEF ? symbols.wanted : symbols.defined).push_back(std::move(name));
    }
  }
  return symbols;
}

/// The shared libraries that this process has loaded, by name, size and time.
std::string Libraries() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> loaded;
  for (std::string line; std::getline(maps, line);) {
    const size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos)
      loaded.insert(line.substr(path));
  }
  std::string list;
  for (const std::string& library : loaded) {
    std::error_code missing;
    const auto time = fs::last_write_time(library, missing).time_since_epoch().count();
    list += fmt::format("{} {} {}\n", library, fs::file_size(library, missing), time);
  }
  return list;
}

/// An object file's name below its target's folder, with the source's own path: "src/a/b.cpp".
std::string SourceOf(const std::string& object) {
  const size_t folder = object.find(".dir/");
  const std::string below =
      fs::path(folder == std::string::npos ? object : object.substr(folder + 5)).lexically_normal();
  return below.substr(0, below.size() - std::string_view(".o").size());
}

/// The object of `source` (as the registry has it, which may be relative), if it is among them.
template <class Map>
auto FindSource(const Map& objects, std::string_view source) {
  for (size_t slash = 0; slash != std::string_view::npos; slash = source.find('/', slash + 1)) {
    const auto found = objects.find(source.substr(slash ? slash + 1 : 0));
    if (found != objects.end()) return found;
  }
  return objects.end();
}

/// What is left of the line, after the space that ends the last word read.
std::string Rest(std::istringstream& words) {
  words.get();
  std::string rest;
  std::getline(words, rest);
  return rest;
}

/// A file's size and time, as "SIZE NANOSECONDS"; empty for one that is not there.
std::string Facts(const std::string& path) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return {};
  return fmt::format("{} {}", facts.st_size,
                     facts.st_mtim.tv_sec * 1'000'000'000 + facts.st_mtim.tv_nsec);
}

std::string Fingerprint(const std::string& path) {
  return fmt::format("{} {}", Facts(path), Hash(Contents(path)));
}

/// Whether a file is as a stamp says, looked at once in a run: levels share much of their art.
bool IsAsItWas(const std::string& path, const std::string& facts, const std::string& hash) {
  struct Seen {
    std::string facts;
    std::optional<std::string> hash;
  };
  static std::map<std::string, Seen> seen;
  auto found = seen.find(path);
  if (found == seen.end()) found = seen.emplace(path, Seen{Facts(path)}).first;
  Seen& now = found->second;
  if (now.facts.empty()) return false;
  if (now.facts == facts) return true;
  if (!now.hash) {
    const auto bytes = ReadFile(path);
    now.hash = bytes ? Hash(*bytes) : "";
  }
  return *now.hash == hash;
}

}  // namespace

Code Code::OfThisTool() {
  const fs::path tool = fs::read_symlink("/proc/self/exe");
  const fs::path list = tool.string() + ".objects";
  Code code;
  if (!fs::exists(list)) {
    code.shared_ = Hash(Libraries() + Contents(tool));
    return code;
  }
  struct Unit {
    std::string source, hash;
    Symbols symbols;
  };
  std::vector<Unit> units;
  // A list or an object written after the tool was linked may not be what it was linked from.
  const auto linked = fs::last_write_time(tool);
  const auto older = [&](const fs::path& file) {
    if (fs::last_write_time(file) > linked)
      throw std::runtime_error(
          fmt::format("{} is newer than {}: build it first", file.string(), tool.string()));
  };
  older(list);
  std::ifstream objects(list);
  for (std::string object; std::getline(objects, object);) {
    older(object);
    const std::string bytes = Contents(object);
    units.push_back({SourceOf(object), Hash(bytes), SymbolsOf(bytes, object)});
  }

  std::map<std::string_view, const Unit*> bySource;
  for (const Unit& unit : units) bySource[unit.source] = &unit;
  std::map<const Unit*, std::string> registering;
  for (const std::string_view file : registry::Files()) {
    const auto found = FindSource(bySource, file);
    if (found != bySource.end()) registering[found->second] = file;
  }
  std::set<std::string_view> wanted;
  for (const Unit& unit : units)
    wanted.insert(unit.symbols.wanted.begin(), unit.symbols.wanted.end());

  // A registering file that no other file calls runs only through the classes it registers; all
  // else may run in any level.
  std::string shared = Libraries();
  for (const Unit& unit : units) {
    const auto registered = registering.find(&unit);
    const bool alone = registered != registering.end() &&
                       std::ranges::none_of(unit.symbols.defined, [&](const std::string& symbol) {
                         return wanted.contains(symbol);
                       });
    if (alone) code.alone_[registered->second] = unit.hash;
    shared += fmt::format("{} {}\n", unit.source, alone ? "alone" : unit.hash);
  }
  code.shared_ = Hash(shared);
  return code;
}

std::string Code::For(std::string_view name) const {
  std::string parts;
  for (const std::string_view file : registry::FilesOf(name)) {
    const auto found = alone_.find(file);
    parts += (parts.empty() ? "" : ",") + (found == alone_.end() ? "shared" : found->second);
  }
  return parts.empty() ? "-" : parts;
}

std::string StampOf(const Code& code, const FilesUsed& used) {
  std::string stamp = "code " + code.shared() + "\n";
  // A name may be empty, so it comes last, as paths do.
  for (const std::string& name : used.names)
    stamp += fmt::format("name {} {}\n", code.For(name), name);
  for (const std::string& path : used.paths)
    stamp += fmt::format("file {} {}\n", Fingerprint(path), path);
  for (const std::string& path : used.absent) stamp += "absent " + path + "\n";
  return stamp;
}

bool IsStillTrue(const Code& code, const std::string& stamp) {
  std::istringstream lines(stamp);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind, a, b, c;
    words >> kind;
    if (kind == "code") {
      if (!(words >> a) || a != code.shared()) return false;
    } else if (kind == "name") {
      words >> a;
      if (code.For(Rest(words)) != a) return false;
    } else if (kind == "file") {
      words >> a >> b >> c;
      if (!IsAsItWas(Rest(words), fmt::format("{} {}", a, b), c)) return false;
    } else if (kind == "absent") {
      std::error_code missing;
      if (fs::exists(Rest(words), missing) || missing) return false;
    } else {
      return false;
    }
  }
  return stamp.starts_with("code ");
}

}  // namespace tarnwick
