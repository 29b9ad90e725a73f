#pragma once

namespace tarnwick {

namespace ObjectTag {

// Preference keys.
constexpr auto FIRST_PLAY = "FIRST_PLAY";
constexpr auto USERDATA = "USERDATA";
constexpr auto LANGUAGE = "LANGUAGE";
constexpr auto MUSIC = "MUSIC";
constexpr auto SOUND = "SOUND";
constexpr auto Tutorial = "Tutorial";
constexpr auto RateShow = "RateShow";

constexpr auto Scene_Loading = "Loading";
constexpr auto Scene_Menu = "Menu";
constexpr auto Scene_GamePlay = "GamePlay";

// Tags by which one object knows another that it touches.
constexpr auto ObjectDrag = "ObjectDrag";
constexpr auto Mama = "Mama";
constexpr auto Baba = "Baba";

}  // namespace ObjectTag

namespace GameConstant {

constexpr int widthDragObj = 144;
/// Seconds that a timed step waits, unless it says otherwise.
constexpr float timeDelay = 1;
/// Seconds that one leg of a walk takes.
constexpr float speedMove = 2;
constexpr int numStepTutorial = 3;

}  // namespace GameConstant

}  // namespace tarnwick
