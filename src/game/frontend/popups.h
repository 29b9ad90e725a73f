#pragma once

#include "game/data/enums.h"
#include "game/frontend/panel_base.h"

// The popups of a level. They are made anew with every load of it.

namespace tarnwick {

class AudioSource;
class Button;
class ScrollArea;
class Text;

/// A popup with the picture of how the level ended. It is opened outside the stack.
class ResultPanel : public PanelBase {
 public:
  void Declare(Fields& f) override;
  /// Where the level's own picture goes; while it is hidden, the standing one is in sight.
  const Image& Photo() const;

 protected:
  /// Without a picture for the chosen case, the standing one stays in sight.
  void LoadResult();

  EnumIdSpriteResult idSpriteResult{};

 private:
  Ref<Image> imgSource;
};

class PopupWinGame : public ResultPanel {
 public:
  void SetButton() { LoadResult(); }
  void Button_Retry();
  void Button_Menu();
};

class PopupFailGame : public ResultPanel {
 public:
  void Awake() override;
  /// The first loss of a level fixes its picture.
  void SetData();
  /// The sound that goes with that picture, if it has one.
  void PlaySound();
  void Button_Skip();
  void Button_Replay();

 private:
  Ref<AudioSource> audioSource;
  bool isSetData = false;
};

class PopupPause : public PanelBase {
 public:
  void Button_Resume() { TapAndGoBack(); }
  void Button_Exit() { TapAndGoBack(); }
  void Button_Retry();
  void Button_Setting();
  void Button_OtherStage();
  /// Leaves the level for the level list.
  void BackToMenu();
};

/// Shown after the last level.
class PopupCommingSoon : public BouncingPanel {
 public:
  void SetData();
  void EventExit();
  void Button_Menu() { TapAndGoBack(); }
};

class PopupPickupObject : public BouncingPanel {
 public:
  void Declare(Fields& f) override;
  void SetData(EnumObject item);
  void OpenAnim();
  /// Play resumes when the closing bounce ends.
  void EventPickup();
  void Button_OK() { TapAndGoBack(); }

 private:
  Ref<Image> imgIconObject;
  Ref<Button> btnOk;
  EnumObject enumObjectOld{};
};

/// The hint and then the full answer, each paid for with a video (popup_hint.cpp).
class PopupHint : public PanelBase {
 public:
  void Declare(Fields& f) override;
  void Start() override { SetDataHint(); }

  /// Fills both texts for this level in the stored language.
  void LoadDataHint();
  void ButtonWatchVideoHint();
  void ButtonWatchVideoFullAnswer();
  void WatchVideoHintSuccess();
  void WatchVideoFullAnswerSuccess();
  void Button_Exit() { TapAndGoBack(); }
  void EventExit();

 private:
  void SetDataHint();
  void MakeRoomForAnswer();

  Ref<Button> btnHint, btnFullAnswer;
  Ref<Text> txtHint, txtFullAnswer;
  Ref<CanvasGroup> cgHintText, cgFullAnswerText;
  Ref<ScrollArea> m_scrollRect;
};

}  // namespace tarnwick
