#pragma once

#include <string>
#include <vector>

#include "engine/draw/renderer.h"
#include "tools/levels.h"

namespace tarnwick {

/// Takes pictures of a route at its telling moments.
class Film {
 public:
  void BeforeMove(const Move& move);
  void AfterFrame();
  /// A contact sheet that ends with the present moment, unless the level is already over.
  Bitmap Finish();

 private:
  struct Frame {
    Bitmap picture;
    double time;
    /// Shows a move or the end, and is never left out.
    bool essential;
  };

  void Take(const std::string& title);

  Renderer renderer_;
  std::vector<Frame> frames_;
  /// What has happened since the last picture.
  std::string move_, actions_;
  std::optional<double> changedAt_;
  bool ended_ = false;
};

}  // namespace tarnwick
