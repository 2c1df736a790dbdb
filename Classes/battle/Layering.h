// The z-orders and tags that more than one file of the battle uses.
#pragma once

// On the battle controller, unless the group says otherwise.
namespace z {

// On the play map.
constexpr int kObjects = 2;
constexpr int kMonsters = 3;
constexpr int kShots = 3;
constexpr int kHero = 4;
constexpr int kEffects = 4;
constexpr int kForeground = 5;

// On the front map layer.
constexpr int kBehindPlayMap = -1;

constexpr int kControlPanel = 4;
constexpr int kHudBack = 5;
constexpr int kUnderControls = 9;
constexpr int kControls = 10;
constexpr int kResultVeil = 16;
constexpr int kPauseVeil = 17;
constexpr int kSkillCutIn = 17;
constexpr int kWaveBanner = 18;
constexpr int kDamageFlash = 20;
constexpr int kPauseMenu = 21;
constexpr int kResult = 22;
constexpr int kResultButtons = 23;
constexpr int kResultStars = 24;
constexpr int kOffer = 25;

}  // namespace z

// Children of the battle controller.
namespace tag {

constexpr int kResultVeil = 10;
constexpr int kButton = 20;         // Plus the button's index.
constexpr int kPressedButton = 40;  // Likewise.
constexpr int kSkillGlow = 39;
constexpr int kControlPanel = 50;
constexpr int kPauseMenu = 51;
constexpr int kResult = 52;
constexpr int kResultButtons = 53;
constexpr int kSkillCutIn = 54;
constexpr int kWaveBanner = 55;
constexpr int kOffer = 56;
constexpr int kPlane = 56;  // On the front map layer.
constexpr int kGuideHand = 193;
constexpr int kGuideBoard = 196;
constexpr int kTalkBoard = 197;
constexpr int kCommander = 198;
constexpr int kHeadIcon = 200;  // Plus the health band.
constexpr int kBossWarning = 798;
constexpr int kAmmunition = 805;
constexpr int kDigits = 888;  // The number or bar inside a picture of the HUD.
constexpr int kPauseVeil = 1044;

}  // namespace tag
