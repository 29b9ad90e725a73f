/*
 * Keeps two tables, one from names to component classes and one from names to methods, which the
 * static objects behind REGISTER and ALIASES fill before main. The loader makes and prefetches
 * components through the first; Handler uses the second to bind a method to a component of a given
 * object. Make, Prefetch and Handler::Find also note the name they were asked for, whether or not
 * it is found.
 */
#include "engine/content/registry.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>

#include "engine/content/fields.h"
#include "engine/content/files_used.h"

namespace tarnwick {
namespace {

// Filled during static initialisation, in no particular order.
auto& Classes() {
  // Built on first use, so a registration from another source file finds it ready. The keys are
  // views: a registered name must outlive the table, as the literals from the macros do.
  static std::map<std::string_view, registry::Class> classes;
  return classes;
}

auto& Methods() {
  // Several classes may register the same method name; `fits` then picks the row for a component.
  static std::multimap<std::string_view, registry::Method> methods;
  return methods;
}

/// The tools want the names that were asked for in vain too: registering one changes the level.
void Note(std::string_view name) {
  if (auto* used = FilesUsed::Find()) used->names.emplace(name);
}

}  // namespace

void registry::Add(const Class& entry) {
  // A class and an alias with the same name clash too. This runs before main, where no handler
  // could catch an exception.
  if (Classes().emplace(entry.name, entry).second) return;
  fmt::print(stderr, "two classes are registered as {}\n", entry.name);
  std::abort();
}

void registry::Add(const Method& entry) { Methods().emplace(entry.name, entry); }

std::unique_ptr<Component> registry::Make(std::string_view name) {
  Note(name);
  const auto found = Classes().find(name);
  return found == Classes().end() ? nullptr : found->second.make();
}

void registry::Prefetch(std::string_view name, const Yaml& fields) {
  Note(name);
  const auto found = Classes().find(name);
  if (found != Classes().end() && found->second.prefetch) found->second.prefetch(fields);
}

std::vector<std::string_view> registry::ClassNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, entry] : Classes()) names.push_back(name);
  return names;
}

std::vector<std::string_view> registry::FilesOf(std::string_view name) {
  std::vector<std::string_view> files;
  if (const auto found = Classes().find(name); found != Classes().end())
    files.push_back(found->second.file);
  for (auto [it, end] = Methods().equal_range(name); it != end; ++it)
    files.push_back(it->second.file);
  return files;
}

std::set<std::string_view> registry::Files() {
  std::set<std::string_view> files;
  for (const auto& [name, entry] : Classes()) files.insert(entry.file);
  for (const auto& [name, entry] : Methods()) files.insert(entry.file);
  return files;
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = full ? full.get() : type.name();
  // "tarnwick::Dog" becomes "Dog". A name without a colon stays whole, as npos + 1 is 0.
  return name.substr(name.rfind(':') + 1);
}

std::vector<std::string_view> registry::MethodsOf(const Component& component) {
  std::vector<std::string_view> names;
  for (const auto& [name, entry] : Methods()) {
    if (entry.fits(component)) names.push_back(name);
  }
  return names;
}

Handler Handler::Find(Object& object, std::string_view name) {
  if (auto* used = NamesUsed::Find()) used->methods.emplace(name);
  Note(name);
  Handler handler;
  // Rows of one name come in the order they were registered, and the first row that fits a
  // component wins, even if a later row fits an earlier component.
  for (auto [it, end] = Methods().equal_range(name); it != end; ++it) {
    const registry::Method& row = it->second;
    for (const auto& component : object.components()) {
      if (!row.fits(*component)) continue;
      handler.target_ = component.get();
      handler.method_ = row.method;
      handler.update_ = row.update;
      handler.parameter = row.parameter;
      return handler;
    }
  }
  return handler;
}

void Handler::Declare(Fields& f) {
  std::string call;
  if (!f.Optional("call", call)) return;
  // Splits at the last dot, so the object's part may hold dots: "Dog.Front.Jump" is the method
  // Jump of "Dog.Front".
  const size_t dot = call.rfind('.');
  Object* object =
      f.scope() && dot != std::string::npos ? f.scope()->Resolve(call.substr(0, dot)) : nullptr;
  if (object) *this = Find(*object, call.substr(dot + 1));
  if (!*this) f.source().Fail(fmt::format("expected object.Method, and there is no '{}'", call));
}

void Handler::Call(Method method) const {
  // A row that is a plain name binds a target without a method. Such a handler tests true, yet
  // calling it does nothing.
  if (target_ && method) target_->Guarded([&] { (target_.get()->*method)(); });
}

}  // namespace tarnwick
