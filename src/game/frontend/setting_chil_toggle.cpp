#include "engine/content/fields.h"
#include "engine/ui/toggle.h"
#include "game/core/object_pooling.h"
#include "game/core/sound_manager.h"
#include "game/data/constants.h"
#include "platform/preferences.h"

namespace tarnwick {

/// Ties the toggle on its object to the preference that its type names.
class SettingChilToggle : public Component {
 public:
  void Declare(Fields& f) override { f.Required(FIELD(m_typeToggle)); }

  void Start() override {
    const Ref<Toggle> m_Toggle = object().Get<Toggle>();
    const std::string key = NameOf(m_typeToggle);
    m_Toggle->SetOn(Preferences::Get().GetInt(key) != 0);
    m_Toggle->onValueChanged = [key](bool on) {
      Preferences::Get().SetInt(key, on);
      Preferences::Get().Save();
    };
  }

  /// A toggle calls a single handler, so the one bound to the music switch taps as well.
  void Button_Click() {
    SoundButton();
    if (m_typeToggle != TYPE_TOGGLE::MUSIC || !ObjectPooling::SoundManager) return;
    AudioSource& music = *ObjectPooling::SoundManager->bgSound;
    const bool on = Preferences::Get().GetInt(ObjectTag::MUSIC, 1) != 0;
    Animate(music.object()).Kill();
    Animate(music.object()).Volume(music, on ? 1 : 0, 0.5f).Unscaled();
  }

  void SoundButton() { PlaySoundFX(Clip::UI_Tap); }

 private:
  TYPE_TOGGLE m_typeToggle{};
};

REGISTER(SettingChilToggle, {"Button_Click", &SettingChilToggle::Button_Click},
         {"SoundButton", &SettingChilToggle::SoundButton});

}  // namespace tarnwick
