// The drawing order and the tags of what lies on a battlefield.
#pragma once

namespace tank::z {

constexpr int kGround = -2;      // The map, and pickups on it.
constexpr int kUnderTanks = -1;  // Shells, wrecks and road signs.
constexpr int kTanks = 0;
constexpr int kFlyingGold = 1;
constexpr int kBigTanks = 2;  // The boss and the ally.
constexpr int kAirStrike = 3;
constexpr int kJoystick = 8;
constexpr int kButtons = 9;
constexpr int kSkillStock = 10;
constexpr int kDisplay = 15;
// Where the popups are added; each lifts itself over everything as it opens.
constexpr int kExchangePopup = 0;
constexpr int kLostPopup = 3;
constexpr int kPopup = 100;

}  // namespace tank::z

namespace tank::tag {

constexpr int kMissionCard = 2;
constexpr int kRemaining = 100;
constexpr int kFlyingGold = 101;
constexpr int kWonPopup = 901;
constexpr int kLostPopup = 902;
constexpr int kPausePopup = 903;
constexpr int kTouchLayer = 909;
constexpr int kStartArrow = 991;
constexpr int kFlag = 992;
constexpr int kRemainingIcon = 1001;
constexpr int kButtons = 10086;
constexpr int kCountdownPlate = 10087;

}  // namespace tank::tag
