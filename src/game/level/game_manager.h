#pragma once

#include <optional>
#include <vector>

#include "game/data/records.h"

namespace tarnwick {

class DragDropContainer;
class DragDropObject;
class Level;
class Mama;
class PlayerController;
class PopupCommingSoon;
class PopupFailGame;
class PopupHint;
class PopupPause;
class PopupPickupObject;
class PopupWinGame;
class Text;
class Tutorial;

/// Play goes on when everything that paused it has let go.
enum class PausedBy { Opening, Menu, Hint, Pickup };

/// The controller of one level: its state, the inventory, the chosen case, the camera and the end.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> THIS;

  void Declare(Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnFocusChanged() override;

  // State and input (game_manager.cpp).
  /// Despite its name: true when input is BLOCKED.
  bool CanClick() const { return m_stateGame != StateGame::None || canClickAction; }
  bool IsOver() const { return IsOneOf(m_stateGame, StateGame::GameWin, StateGame::GameLose); }
  void NotTouchScreen();
  void UnlockTouchScreen();
  /// These move only between `None` and `Pause`: a search or an ending is left alone.
  void Pause(PausedBy reason);
  void Resume(PausedBy reason);
  /// Runs `step` at once, or when play resumes if it is paused.
  void WhenNotPaused(std::function<void()> step);

  // The search and the end (game_manager.cpp).
  void ChooseCase(IDListStep id);
  void StartFindTest();
  EnumIdSpriteResult GetIdSpriteResult() const;
  void OpenWinGame();
  /// Call `popupFailGame->SetData()` first.
  void OpenFailGame();

  // The inventory (game_manager_inventory.cpp).
  /// Refused while input is blocked, except that a pause only makes it wait.
  void PopupPickup(EnumObject item);
  void CheckSmallRopeCoin();
  void CheckTestPaperFlower();
  void HideTest() { HideObjectDrag(EnumObject::Test); }
  void HideObjectDrag(EnumObject item);

  // Buttons (game_manager_buttons.cpp).
  void LockButtonCamera() { cannotMoveCam = true; }
  void UnlockButtonCamera() { cannotMoveCam = false; }
  /// Keeps the same width of room in sight on a screen of another shape.
  void ChangeCameraSize(Vec2 screen);
  void Button_Next();
  void Button_Pre();
  void Button_Replay();
  void Button_NextGame();
  void Button_Skip();
  void Button_SkippSuccess();
  void Button_Menu();
  void Button_ViewHint();
  void Button_Setting();
  void Button_Language();

  StateGame m_stateGame = StateGame::None;
  /// The touch blocker is up.
  bool canClickAction = false;
  bool cannotMoveCam = false;
  ScreenPlay screenPlayCur = ScreenPlay::S1;

  Ref<Level> levelCur;
  IDListStep idListStepChoose{};
  std::optional<CaseStep> caseStepCur;

  Ref<PlayerController> playerController;
  Ref<Mama> mamaController;
  /// Where the girl waits. It is on the canvas, so it follows the camera.
  Ref<Object> posIdle;
  /// Whoever the girl faces in surprise, or flees from.
  Ref<Object> posOtherCharacter;
  /// A test paper that a prop may place in the room.
  Ref<Object> objTest;

  /// Slots are hidden, never removed.
  std::vector<Ref<DragDropObject>> listDragObjects;

  Ref<PopupFailGame> popupFailGame;
  Ref<PopupWinGame> popupWinGame;
  Ref<PopupPickupObject> popupPickupObject;
  Ref<PopupPause> popupPause;
  Ref<PopupHint> popupHint;
  Ref<PopupCommingSoon> popupComming;

 private:
  Routine DelayLoadLevel();
  Routine DelayUntilResumed(std::function<void()> step);
  bool End(StateGame ending);
  static void LogLevelEvent(std::string_view prefix);

  void AddSlot(EnumObject item);
  void Receive(EnumObject item);
  DragDropObject* FindSlot(EnumObject item) const;
  void Combine(EnumObject first, EnumObject second, EnumObject result);

  void Page(ScreenPlay to);
  void LoadLevel(int index);
  bool IsLastLevel() const;
  void OpenComingSoon();

  Ref<Object> objNotTouch, btnNext, btnPre;
  Ref<Text> txtLevel;
  Ref<Tutorial> tutorial;
  Ref<DragDropContainer> dragDropContainer;
  Yaml dragDropObject;
  float speedCam = 0.5f, posCamNext = 12, posCamNextBg = 6.4f;
  /// A pan is running.
  bool canClickMoveCam = false;
  unsigned pausedBy_ = 0;
};

inline GameManager& Manager() { return *GameManager::THIS; }
PlayerController& Girl();
Mama& Searcher();

}  // namespace tarnwick
