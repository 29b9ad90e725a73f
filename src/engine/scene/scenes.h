#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "base/service.h"
#include "engine/scene/object.h"

namespace tarnwick {

/// A scene or template on its way in.
struct Loading {
  /// Where progress stops while activation is held back.
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
  /// Once done: what was loaded, or missing if that failed (the reason is in the log).
  Ref<Object> root;
};

/// Loads scenes and templates without stalling a frame: files are parsed and pictures rasterised
/// on other threads, and nothing is shown before all of it is ready.
class Scenes : public Service<Scenes> {
 public:
  enum class Mode { Single, Additive };

  /// Loads scenes/`name`.yaml. A single scene replaces every object that is not `persistent`.
  std::shared_ptr<Loading> Load(const std::string& name, Mode mode);
  /// Reads the files of a scene that will be wanted soon.
  static void ReadAhead(const std::string& name);
  /// Takes effect at the end of the frame. Also abandons a load of that scene.
  void Unload(const std::string& name);
  bool IsLoaded(const std::string& name) const;

  /// Loads the template at `address`, with no parent.
  std::shared_ptr<Loading> Instantiate(const std::string& address);
  /// Destroys what `loading` made, or will make.
  static void Release(const std::shared_ptr<Loading>& loading);

  /// Hands over the picture at `address` once it can be drawn, or null if there is none. Not
  /// called if `owner` is gone by then.
  void LoadPicture(Component& owner, const std::string& address,
                   std::function<void(std::shared_ptr<const class Picture>)> done);

  void Step();
  bool IsBusy() const { return !pending_.empty(); }

 private:
  /// Tried once a frame, whenever the workers have caught up, until it answers true.
  std::list<std::function<bool()>> pending_;
  std::map<std::string, std::shared_ptr<Loading>> scenes_;

  std::shared_ptr<Loading> Begin(const std::string& address, Mode mode);
};

}  // namespace tarnwick
