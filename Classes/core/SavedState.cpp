/*
 * Pairs the saved numbers and arrays with their storage keys in one table, and builds saving,
 * loading and resetting from selections of it. An entry points at the live static, so a save
 * writes what the static holds at that moment and a load overwrites it in place. Loading then
 * mends values used as indexes and reopens the first levels. DataInit and DataInit2 branch on the
 * first-run stage, which LoadAll does not read, so the stage must be in memory beforehand.
 */
#include "core/SavedState.h"

#include <fmt/format.h>

#include <initializer_list>
#include <span>

#include "core/Common.h"
#include "core/Weapons.h"
#include "engine/storage/Store.h"

namespace {

constexpr std::string_view kNameKey = "name";
constexpr int kFirstCoins = 2000;
constexpr int kFirstBullets = 100;
constexpr std::array<int, kSlotCount> kFirstWeapons{kMachete, kPistol, -1};
// ResetToFirstStart and ReopenFirstLevels both follow this list, but SaveInit names the same two
// levels itself, so a level added here needs a SaveLevel call there too.
constexpr int kFirstOpenLevels[] = {0, kTowerLevel};

// A number under its key, or an array whose elements add their index to the key.
class Stored {
 public:
  constexpr Stored(std::string_view key, int& value) : key_(key), values_(&value, 1) {}
  constexpr Stored(std::string_view key, std::span<int> values)
      : key_(key), values_(values), isArray_(true) {}

  // The first `count` elements of an array, and a single one.
  constexpr Stored first(int count) const { return {key_, values_.first(count)}; }
  // Keeps the elements from 0 to index and starts at the last: [5] spans six values, but save and
  // load touch only the sixth, under the key for 5. The index must lie within the array, as first
  // does not check it. clear passes over start_, so it suits whole entries only.
  constexpr Stored operator[](int index) const {
    Stored element = first(index + 1);
    element.start_ = index;
    return element;
  }

  void save() const {
    for (int i = start_; i < std::ssize(values_); ++i) common::SaveData(keyOf(i), values_[i]);
  }
  void load() const {
    for (int i = start_; i < std::ssize(values_); ++i) common::LoadData(keyOf(i), values_[i]);
  }
  void clear() const { std::ranges::fill(values_, 0); }

 private:
  std::string keyOf(int index) const {
    return isArray_ ? common::ElementKey(key_, index) : std::string(key_);
  }

  std::string_view key_;
  std::span<int> values_;
  int start_ = 0;
  bool isArray_ = false;
};

void Save(std::initializer_list<Stored> values) {
  for (const Stored& value : values) value.save();
}

// A save can be edited or damaged, and these values are used as indexes.
void RepairIndexes() {
  // IsBlade and IsGun take any number, so a wild value is caught before SaveStatus picks elements
  // by it. The kind counts too: a gun in the blade slot gives way to the machete.
  auto& equipped = SavedState::s_WeaponUse;
  if (!IsBlade(equipped[kBladeSlot])) equipped[kBladeSlot] = kFirstWeapons[kBladeSlot];
  if (!IsGun(equipped[kGunSlot])) equipped[kGunSlot] = kFirstWeapons[kGunSlot];

  int& hero = SavedState::s_HeroType;
  if (hero < 0 || hero >= kHeroCount) hero = kSoldier;

  for (int& level : SavedState::s_WeaponLevel) {
    if (level < 0 || level > kMaxWeaponLevel) level = 0;
  }
}

// Nothing locks again what a first start opens. A damaged save could, and leave a player in the
// first-level guide, which holds him on the first chapter, with no way on.
void ReopenFirstLevels() {
  for (int level : kFirstOpenLevels) {
    if (SavedState::s_LevelOpen[level] == kLevelLocked)
      SavedState::s_LevelOpen.set(level, kLevelOpen);
  }
}

}  // namespace

// The keys are the save format: once a key is changed, what was stored under the old one is no
// longer found, and two entries must not share a key.
struct SavedState::Keys {
  static constexpr Stored money{"a", s_Money};
  static constexpr Stored medals{"b", s_Medal};
  static constexpr Stored grenades{"c", s_GrenadeNum};
  static constexpr Stored sound{"d", s_VoiceOpen};
  static constexpr Stored healBoxes{"e", s_Healbox};
  static constexpr Stored stage{"f", s_FirstLogin};
  static constexpr Stored levelOpen{"g", s_LevelOpen.values_};
  static constexpr Stored levelStars{"h", s_LevelStar.values_};
  static constexpr Stored bullets{"i", s_BulletNum};
  static constexpr Stored weaponLevels{"j", s_WeaponLevel};
  static constexpr Stored weaponsOwned{"k", s_WeaponOwn};
  static constexpr Stored equipped{"l", s_WeaponUse};
  static constexpr Stored claims{"m", s_Achieve};
  static constexpr Stored counters{"n", s_AchieveNum};
  static constexpr Stored gauges{"o", s_SkillEnergy};
  static constexpr Stored loginHour{"p", s_DateYear};
  static constexpr Stored loginMonth{"q", s_DateMonth};
  static constexpr Stored loginDay{"r", s_DateDay};
  static constexpr Stored prizeBoard{"s", s_PrizeSave};
  static constexpr Stored freeSpin{"t", s_PrizeFree};
  static constexpr Stored streak{"u", s_PrizeDayNum};
  static constexpr Stored levelPerfect{"v", s_LevelPerfect.values_};
  static constexpr Stored levelUnfired{"w", s_LevelUnfire.values_};
  static constexpr Stored levelMedal{"x", s_LevelKey.values_};
  static constexpr Stored offers{"y", s_ShopOnSell};
  static constexpr Stored kills{"z", s_KillMonster};
  static constexpr Stored playerId{"aa", s_imei};
  static constexpr Stored partsMissing{"bb", s_Hero3};
  static constexpr Stored parts{"bc", s_Hero3Array};
  static constexpr Stored levelRanger{"bd", s_LevelHero2.values_};
  static constexpr Stored levelRobot{"be", s_LevelHero3.values_};
  static constexpr Stored offerStock{"_a", s_OnSaleNum};
  static constexpr Stored offerFresh{"_b", s_OnSaleTimes};
  static constexpr Stored offerDay{"_c", s_OnSaleDay};
  static constexpr Stored offerHour{"_d", s_OnSaleHour};
  static constexpr Stored helpMark{"_f", s_HelpMark};
  static constexpr Stored hero{"_g", s_HeroType};
  static constexpr Stored refills{"_s2", m_Sell2};

  // ResetToFirstStart, SaveAll and LoadAll walk this list, so an entry left out of it is neither
  // cleared, written nor read by that walk.
  static constexpr Stored progress[] = {
      money,        medals,       grenades,     sound,      healBoxes, levelOpen,    levelStars,
      bullets,      weaponLevels, weaponsOwned, equipped,   claims,    counters,     gauges,
      loginHour,    loginMonth,   loginDay,     prizeBoard, freeSpin,  streak,       levelPerfect,
      levelUnfired, levelMedal,   kills,        playerId,   hero,      partsMissing, parts,
      levelRanger,  levelRobot,   refills};
  static constexpr Stored weeklyOffer[] = {offerStock, offerFresh, offerDay, offerHour, offers};
};

// Levels outside 0 to 35 read as 0, so the range may run over the end: sum(30, 12) adds levels 30
// to 35 and six zeros.
int LevelValues::sum(int first, int count) const {
  int total = 0;
  for (int level = first; level < first + count; ++level) Gain(total, (*this)[level]);
  return total;
}

int LevelValues::countNonZero() const {
  return kSavedLevelCount - static_cast<int>(std::ranges::count(values_, 0));
}

// Changes memory only; DataInit does the writing. The clearing has to come first, since it would
// wipe the starting values set below. It also zeroes the player's id, but not the stored name.
void SavedState::ResetToFirstStart() {
  for (const Stored& value : Keys::progress) value.clear();
  for (const Stored& value : Keys::weeklyOffer) value.clear();
  s_FirstLogin = kStageNewPlayer;
  s_HelpMark = 0;
  s_HeroChosen = false;

  s_Money = kFirstCoins;
  s_VoiceOpen = 1;
  s_Healbox = kMaxHealBoxes;
  s_Hero3 = kRobotPartCount;
  s_WeaponUse = kFirstWeapons;
  for (int weapon : {kMachete, kPistol}) {
    s_WeaponOwn[weapon] = 1;
    s_BulletNum[weapon] = kFirstBullets;
  }
  for (int level : kFirstOpenLevels) s_LevelOpen.set(level, kLevelOpen);
}

void SavedState::SaveStatus() {
  Save({Keys::money, Keys::medals, Keys::grenades, Keys::sound, Keys::healBoxes, Keys::gauges[0],
        Keys::equipped.first(kThirdSlot)});
  // Covers the two equipped weapons alone; a new level on another weapon needs SaveWeapon. Both
  // slots must hold real weapon numbers, as they serve as indexes here.
  for (int weapon : {s_WeaponUse[kBladeSlot], s_WeaponUse[kGunSlot]}) {
    Save({Keys::weaponLevels[weapon], Keys::weaponsOwned[weapon]});
  }
  Save({Keys::bullets, Keys::kills, Keys::partsMissing, Keys::parts, Keys::refills});
}

void SavedState::SaveLevel(int level) {
  if (!LevelValues::covers(level)) return;
  Keys::levelOpen[level].save();
  // Winning a level can open the next one, so both flags go together. Level 35 has no next, and
  // index 36 would lie past the array.
  if (LevelValues::covers(level + 1)) Keys::levelOpen[level + 1].save();
  Save({Keys::levelStars[level], Keys::levelPerfect[level], Keys::levelUnfired[level],
        Keys::levelMedal[level], Keys::levelRanger[level], Keys::levelRobot[level]});
}

// Coins are written but medals are not, so a purchase paid in medals also needs SaveMedal or
// SaveStatus.
void SavedState::SaveWeapon(int weapon) {
  Save({Keys::weaponLevels[weapon], Keys::weaponsOwned[weapon], Keys::money});
}

void SavedState::SaveBullet(int weapon) { Save({Keys::bullets[weapon], Keys::money}); }

void SavedState::SaveAchievement() { Keys::counters.save(); }

void SavedState::SaveAchievement(int achievement) {
  Save({Keys::claims[achievement], Keys::counters[achievement], Keys::medals});
}

void SavedState::SaveMedal() { Keys::medals.save(); }

void SavedState::SaveBody() { Save({Keys::partsMissing, Keys::parts}); }

void SavedState::SaveHero() { Keys::hero.save(); }

void SavedState::SaveEveryDayItem() {
  Save({Keys::loginHour, Keys::loginMonth, Keys::loginDay, Keys::prizeBoard, Keys::freeSpin,
        Keys::streak});
}

void SavedState::SaveGetPrize() { Keys::freeSpin.save(); }

void SavedState::SaveGuide() { Keys::stage.save(); }

void SavedState::SaveHelpMark() { Keys::helpMark.save(); }

void SavedState::SaveOnSale() {
  for (const Stored& value : Keys::weeklyOffer) value.save();
}

void SavedState::SaveInit() {
  Keys::equipped.first(kThirdSlot).save();
  SaveStatus();
  SaveLevel(0);
  SaveLevel(kTowerLevel);
}

void SavedState::SaveAll() {
  for (const Stored& value : Keys::progress) value.save();
}

void SavedState::LoadGuide() { Keys::stage.load(); }

void SavedState::LoadOnSale() {
  for (const Stored& value : Keys::weeklyOffer) value.load();
  int& offer = s_ShopOnSell[0];
  // An offer that is not in the list becomes 0, the heal box's number. WeaponOnSell accepts
  // weapons only, so no weapon is then on sale.
  if (std::ranges::find(kWeeklyOffers, offer) == kWeeklyOffers.end()) offer = 0;
}

void SavedState::LoadAll() {
  // The second gauge lasts for one run only.
  const int secondGauge = s_SkillEnergy[1];
  for (const Stored& value : Keys::progress) value.load();
  // The list loads both gauges, so the running value of the second is put back over the stored
  // one.
  s_SkillEnergy[1] = secondGauge;
  Keys::helpMark.load();
  RepairIndexes();
  ReopenFirstLevels();
}

void SavedState::DataInit() {
  if (s_FirstLogin != kStageNewPlayer) return;
  SaveInit();
  // The remainder is taken before abs, because abs of the lowest int would overflow. An id of
  // -1234567 gives NP4567, and an id of 42 gives NP0042.
  SavePlayerName(fmt::format("NP{:04}", std::abs(s_imei % 10000)));
}

void SavedState::DataInit2() {
  if (s_FirstLogin == kStageNewPlayer) {
    DataInit();
  } else {
    LoadAll();
  }
}

void SavedState::ChooseHero(int hero) {
  s_HeroType = hero;
  s_HeroChosen = true;
  SaveHero();
}

std::string SavedState::PlayerName() { return engine::store::GetString(kNameKey); }

void SavedState::SavePlayerName(std::string_view name) {
  engine::store::SetString(kNameKey, name);
  engine::store::Flush();
}
