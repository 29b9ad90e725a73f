#pragma once

#include "game/level/bases.h"

namespace tarnwick {

/// The girl. Everything she does goes through `ChangeAnim`, which asks her animator for the state
/// that shows it (player_actions.cpp); that state then runs a few of her steps (player_states.cpp).
class PlayerController : public BaseCharacter {
 public:
  PlayerController() { forgets = Forgets::WhenTheItemLeaves; }
  void Check() override;
  /// The animator state that shows `action`, or none for one that shows nothing of its own.
  static std::optional<std::string> Shown(EnumActionPlayer action);

  /// Performs `action` at the spot `stand`, turned toward `hide`. Without spots, where she is.
  void ChangeAnim(EnumActionPlayer action, Object* stand = nullptr, Object* hide = nullptr);
  /// Performs the first entry.
  void StartAction(const std::vector<ActionPlayer>& actions);
  /// Performs an entry a second. One that ends the step chooses its case and starts the search.
  void PlayListAction(const std::vector<ActionPlayer>& actions);

  /// What she does if she is found lying under the table.
  void SetActionNext(EnumActionPlayer action, Object* spot);
  void SuppriseAfterTable();
  void ChangeLayerSprite(Layer layer, int order);

  /// A second later she waits at her anchor and the search starts.
  void StartWait_FindTest();
  /// Blocks input for a second; then she looks for a hiding place again.
  void BackFindPosHide();

  /// The win pose that fits what she is doing. The popup follows.
  void ChangeStatusWinGame();
  /// The caught pose that fits what she is doing; `variant` 1 is for a find right beside her.
  void ChangeAnimSurprise(int variant = 0);
  /// A second later she flees from `GameManager::posOtherCharacter`, and the level is lost.
  void RunFear();
  void SurpriseAndRun();

  EnumActionPlayer currentAction = EnumActionPlayer::FindPosHide;
  /// The action before, until `ChangeAnim` returns.
  EnumActionPlayer preAction{};
  std::vector<ActionPlayer> listActionCur;

 protected:
  void Hover(ObjectEventNext& item) override;
  void ShowTest() override;
  void ClickAction() override;

  void SetPosParent(Object* spot);
  /// Performs `action` a second from now, where she is.
  void ChangeAnimLater(EnumActionPlayer action);

  Ref<Object> posCur, posHide;

 private:
  Routine DelayPlayAction();

  EnumActionPlayer enumActionPlayerNext{};
  Ref<Object> posActionNext;
};

}  // namespace tarnwick
