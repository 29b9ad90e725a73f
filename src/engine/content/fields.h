#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/yaml.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

/// Spells a field once, for the file and for the code: `f.Optional(FIELD(endCase))`.
#define FIELD(member) #member, member

namespace tarnwick {

/// Fills a component or a record from content. Anything with a `Declare(Fields&)` can be written
/// as a map of its fields, as a list of them in declaration order, or as its first field alone.
/// A value of the wrong kind, a key nobody declared and a name that leads nowhere all throw
/// `ContentError`.
class Fields {
 public:
  /// Names of objects are looked up from `scope`; see `Object::Resolve`.
  explicit Fields(Yaml source, Object* scope = nullptr)
      : source_(std::move(source)), scope_(scope) {}

  /// Leaves `value` as it is when the file does not give it.
  template <class T>
  bool Optional(std::string_view key, T& value) {
    const Yaml* given = Take(key);
    if (given) Read(*given, value);
    return given != nullptr;
  }

  /// Its absence is logged as an error, which fails the content check, but the game plays on.
  template <class T>
  void Required(std::string_view key, T& value) {
    const Yaml* given = Take(key);
    if (given && !given->IsNull()) return Read(*given, value);
    ReportMissing(key);
  }

  /// Throws if the file gave a field that was not asked for.
  void Finish() const;

  const Yaml& source() const { return source_; }
  Object* scope() const { return scope_; }

  void Read(const Yaml& from, Yaml& value) const { value = from; }
  void Read(const Yaml& from, bool& value) const;
  void Read(const Yaml& from, int& value) const;
  void Read(const Yaml& from, float& value) const;
  void Read(const Yaml& from, std::string& value) const;
  /// `[x, y]`, or one number for both.
  void Read(const Yaml& from, Vec2& value) const;
  /// Six or eight hexadecimal digits.
  void Read(const Yaml& from, Color& value) const;
  void Read(const Yaml& from, Ref<Object>& value) const;

  template <NamedEnum E>
  void Read(const Yaml& from, E& value) const {
    value = static_cast<E>(ReadEnum(from, NamesOf(value)));
  }

  /// The component of that class on the object named.
  template <std::derived_from<Component> T>
  void Read(const Yaml& from, Ref<T>& value) const {
    Ref<Object> object;
    Read(from, object);
    value = object ? object->Get<T>() : nullptr;
    if (object && !value) FailWrongComponent(from, typeid(T));
  }

  template <class T>
  void Read(const Yaml& from, Asset<T>& value) const {
    try {
      value = from.IsNull() ? nullptr : Assets::Get().Load<T>(from.Text());
    } catch (const ContentError& error) {
      from.Fail(error.what());
    }
  }

  template <class T>
  void Read(const Yaml& from, std::vector<T>& values) const {
    values.clear();
    for (const Yaml& item : from.Items()) Read(item, values.emplace_back());
  }

  /// A map, in the order written.
  template <class Key, class T>
  void Read(const Yaml& from, std::vector<std::pair<Key, T>>& values) const {
    values.clear();
    for (const auto& [key, value] : from.Entries()) {
      Read(key, values.emplace_back().first);
      Read(value, values.back().second);
    }
  }

  template <class T>
  void Read(const Yaml& from, std::optional<T>& value) const {
    value.reset();
    if (!from.IsNull()) Read(from, value.emplace());
  }

  template <class Record>
  requires requires(Record record, Fields fields) { record.Declare(fields); }
  void Read(const Yaml& from, Record& record) const {
    Fields fields(from, scope_);
    record.Declare(fields);
    fields.Finish();
  }

 private:
  const Yaml* Take(std::string_view key);
  void ReportMissing(std::string_view key) const;
  static int ReadEnum(const Yaml& from, const EnumNames& names);
  [[noreturn]] static void FailWrongComponent(const Yaml& from, const std::type_info& wanted);

  Yaml source_;
  Object* scope_;
  std::vector<std::string> declared_;
};

/// Reads a value that refers to no object.
template <class T>
T Parse(const Yaml& from) {
  T value{};
  Fields(from).Read(from, value);
  return value;
}

}  // namespace tarnwick
