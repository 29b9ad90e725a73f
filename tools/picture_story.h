#pragma once

#include <map>
#include <string>

#include "engine/draw/renderer.h"
#include "tools/levels.h"
#include "tools/report.h"

namespace tarnwick {

class Object;
struct Picture;

/// Whether a picture shows the test paper, whole or as something made of it: their names say so.
bool ShowsTest(const Picture& picture);

/// A result picture must tell its route's story. The girl, Mum if she is on that screen, and the
/// last move's target lie wholly in it; none of them, nor a character whose state the route
/// changed, is more than a third hidden by another character; no one's anger, thought or sweat
/// lands on another's face or thought; and a win does not show the test in plain view. A route
/// names its reasons for each exception, and fails when a reason no longer holds.
class PictureStory {
 public:
  /// At the opening, to see later whose state the route changed.
  PictureStory(std::string name, const Route& route);

  /// At the moment `area` of the world is taken. `target` is the last move's, if it had one.
  void Judge(Renderer& renderer, Rect area, const Object* target, Report& report);

 private:
  void Tell(Report& report, const std::string& what) const;

  std::string name_;
  const Route& route_;
  std::map<const Object*, std::string> opening_;
};

}  // namespace tarnwick
