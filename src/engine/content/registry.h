#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

/// Lets content name a component class and, optionally, some of its methods:
///
///     REGISTER(Dog, {"DogEatFMS", &Dog::EnterEat}, "DogSitFMS");
///
/// A row serves as an animator's state class, an animation event or a button's handler. A plain
/// name is a state class that only sets its parameter back (see `Parameter`).
#define REGISTER(Class, ...) \
  static const ::tarnwick::Registration<Class> kRegistered##Class(#Class, {__VA_ARGS__})

/// More names for a class, each of which content may use as if it were the class's own:
///
///     ALIASES(PickObject, "Bone", "Wood");
#define ALIASES(Class, ...) \
  static const ::tarnwick::Aliases<Class> kAliasesOf##Class { __VA_ARGS__ }

namespace tarnwick {

/// Entering a state that has a class sets the parameter that chose it back to 0, so that the same
/// value can be asked for again, and then calls the method. `Keep` leaves the parameter standing.
enum class Parameter { Reset, Keep };

/// A registered method, bound to one component.
class Handler {
 public:
  using Method = void (Component::*)();

  /// Looks among the components of `object`; empty if none of them has it.
  static Handler Find(Object& object, std::string_view name);

  /// Written "object.Method".
  void Declare(Fields& f);
  explicit operator bool() const { return target_ != nullptr; }
  void operator()() const { Call(method_); }
  /// For a state class: its step for every frame spent in the state.
  void Update() const { Call(update_); }

  Parameter parameter = Parameter::Reset;

 private:
  void Call(Method method) const;

  Ref<Component> target_;
  Method method_ = nullptr, update_ = nullptr;
};

namespace registry {

struct Class {
  std::string_view name;
  /// The source file that registered it, which tells the tools what code it brings.
  std::string_view file;
  std::unique_ptr<Component> (*make)();
  /// Reads ahead, on any thread, the files that building one from `fields` will want.
  void (*prefetch)(const Yaml& fields) = nullptr;
};

struct Method {
  std::string_view name;
  bool (*fits)(const Component&);
  Handler::Method method, update;
  Parameter parameter;
  std::string_view file;
};

void Add(const Class& entry);
void Add(const Method& entry);
/// Null for a name that was never registered.
std::unique_ptr<Component> Make(std::string_view name);
/// What a class with a static `Prefetch(const Yaml&)` reads ahead. Safe on any thread.
void Prefetch(std::string_view name, const Yaml& fields);
std::vector<std::string_view> ClassNames();
/// The names of the registered methods that `component` has.
std::vector<std::string_view> MethodsOf(const Component& component);
/// The source files that registered a class or a method of that name.
std::vector<std::string_view> FilesOf(std::string_view name);
/// Every source file that registered something.
std::set<std::string_view> Files();

}  // namespace registry

/// The name of a class as the code spells it, without its namespaces.
std::string ClassName(const std::type_info& type);

namespace registry {

template <class T>
Class Entry(std::string_view name, std::string_view file) {
  Class entry{name, file, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
  if constexpr (requires(const Yaml& fields) { T::Prefetch(fields); })
    entry.prefetch = &T::Prefetch;
  return entry;
}

}  // namespace registry

/// Each registration notes the file that made it; `__builtin_FILE` as a default argument gives the
/// caller's, and unlike `std::source_location` clang 14 has it with this standard library.
template <class T>
struct Registration {
  struct Row {
    using Step = void (T::*)();
    /// Not explicit: a plain name stands as a row of its own.
    Row(const char* name, Parameter parameter = Parameter::Reset)
        : name(name), parameter(parameter) {}
    Row(const char* name, Step method, Parameter parameter = Parameter::Reset,
        Step update = nullptr)
        : name(name), method(method), parameter(parameter), update(update) {}

    std::string_view name;
    Step method = nullptr;
    Parameter parameter;
    Step update = nullptr;
  };

  Registration(std::string_view name, std::initializer_list<Row> rows,
               const char* file = __builtin_FILE()) {
    registry::Add(registry::Entry<T>(name, file));
    for (const Row& row : rows) {
      registry::Add(registry::Method{
          row.name, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
          static_cast<Handler::Method>(row.method), static_cast<Handler::Method>(row.update),
          row.parameter, file});
    }
  }
};

template <class T>
struct Aliases {
  Aliases(std::initializer_list<std::string_view> names, const char* file = __builtin_FILE()) {
    for (const std::string_view name : names) registry::Add(registry::Entry<T>(name, file));
  }
};

}  // namespace tarnwick
