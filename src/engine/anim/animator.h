#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/assets.h"
#include "engine/core/listed.h"
#include "engine/scene/component.h"

namespace tarnwick {

struct AnimatorController;
struct AnimatorState;

/// Runs a controller's state machine on its object.
///
/// It reacts to changes: giving a parameter a new value that leads to a state asks for that state,
/// and the next animator step enters it. Requests are entered in order, even if the parameter has
/// changed again since. A value left standing does not enter its state again.
class Animator : public Component, public Listed<Animator> {
 public:
  Animator();
  ~Animator() override;
  void Declare(Fields& f) override;
  void Check() override;

  void SetInteger(std::string_view parameter, int value);
  int GetInteger(std::string_view parameter) const;
  void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
  /// Forgets the states that were asked for and are not yet entered.
  void DropRequests();
  /// Complains unless some state answers to that value.
  void Expect(std::string_view parameter, int value) const;
  /// Asks for the state of that name by writing the parameter value that leads to it.
  void AskFor(std::string_view state);
  /// Whether a parameter value leads to the state of that name.
  bool CanAskFor(std::string_view state) const;
  /// Complains unless it can.
  void Expect(std::string_view state) const;
  /// For the check: something may ask for the state of that name.
  void LeadsTo(std::string_view state) const;

  /// Takes on a state's looks at once without calling its class or its events.
  void Preview(const AnimatorState& state);
  const AnimatorController& controller() const { return *controller_; }
  /// The name of the state it is in; empty before its first step.
  std::string_view State() const;
  /// A request, an event or a following state is still to come.
  bool IsBusy() const;

  static void StepAll();

 private:
  struct Playback;
  struct Request {
    const AnimatorState* state;
    std::string parameter;
  };

  void Step();
  void Enter(const Request& request);

  Asset<AnimatorController> controller_;
  std::vector<std::pair<std::string, int>> parameters_;
  std::vector<Request> requests_;
  std::unique_ptr<Playback> playback_;
};

}  // namespace tarnwick
