#include "tools/playtest/shooter/Campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <vector>

#include "battle/CGameControler.h"
#include "battle/Level.h"
#include "battle/overlays/ccbGameoverMenu.h"
#include "battle/overlays/ccbGetItemLayer.h"
#include "core/AchieveAdd.h"
#include "core/GameApp.h"
#include "core/Prizes.h"
#include "core/Weapons.h"
#include "engine/base/Report.h"
#include "engine/scene/Director.h"
#include "frontend/CMainMenu.h"
#include "frontend/chapters/Chapters.h"
#include "frontend/chapters/ccbLayer.h"
#include "frontend/heroes/ccbChoseHero.h"
#include "frontend/home/ccbLoginEDLayer.h"
#include "frontend/home/ccbLoginMenu.h"
#include "frontend/shop/ccbShopMenu.h"
#include "host/Games.h"
#include "tools/playtest/shooter/CampaignShopping.h"
#include "tools/playtest/shooter/FrontEnd.h"
#include "tools/playtest/shooter/Gear.h"
#include "tools/playtest/shooter/LevelRun.h"
#include "tools/playtest/shooter/Menus.h"

namespace playtest {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
// A player of five battles a day.
constexpr int kBattlesPerDay = 5;
// Beyond these the run has failed. The ranger's laser boss asks for medals that take him hundreds
// of battles to earn.
constexpr int kMostBattles = 1000;
constexpr int kMostTries = 8;
constexpr int kMostMoves = 40;
// The home screen takes no press while its reel is still on its way out, so a button is tried
// again.
constexpr int kPressesAtHome = 3;
constexpr double kStepsPerHour = 3600.0 * engine::kStepsPerSecond;
// The awards for coins held: rows of the awards board, from the first of them.
constexpr int kFirstCoinsAward = 12;
constexpr int kCoinsAwardCount = 4;
constexpr auto kCoinsAwards =
    std::views::iota(kFirstCoinsAward, kFirstCoinsAward + kCoinsAwardCount);
// The reel's prizes are drawn afresh each day, and a spin tries its best slot first: with medals
// there, a paid spin pays about three of them, and with anything else less than one. He pays for
// spins only on a day that shows medals there, and keeps his coins for such a day.
constexpr int kBestPrizeSlot = 5;
constexpr double kMedalsPerSpin = 3;

bool MedalsInBestSlot() {
  return PrizeInRow(GameApp::s_PrizeSave[kBestPrizeSlot]).kind == PrizeKind::kMedals;
}

// The gallery's fights, and the tower, are tallied as chapters of their own.
constexpr int kGalleryTally = 4;
constexpr int kTowerTally = 5;
constexpr int kGalleryFights = 6;
constexpr int kLaserGalleryFight = kFirstGalleryLevel + kGalleryFights - 1;

int TallyOf(int level) {
  if (level >= kFirstGalleryLevel) return kGalleryTally;
  if (level == kTowerLevel) return kTowerTally;
  return levels::Chapter(level);
}

struct Tally {
  int battles = 0;
  int retries = 0;  // After a loss.
  int replays = 0;  // Of a won level, only to earn.
  int coinsEarned = 0;
  int coinsSpent = 0;
  int medalsEarned = 0;
  int medalsSpent = 0;
  std::vector<std::string> gear;  // On entering each battle.
};

// What the player holds of both currencies.
struct Purse {
  int coins = 0;
  int medals = 0;

  static Purse Now() { return {GameApp::s_Money, GameApp::s_Medal}; }
};

enum class Place { kElsewhere, kHome, kHeroChoice, kMenus, kBattle };

Place Where() {
  const engine::Director& director = engine::Director::get();
  if (director.isChangingScene()) return Place::kElsewhere;
  const engine::Scene* scene = director.runningScene();
  if (CGameControler* game = CGameControler::GetGameControler(); game && game->isOnStage())
    return Place::kBattle;
  if (ccbChoseHero::s_pccbChoseHero && ccbChoseHero::s_pccbChoseHero->isOnStage())
    return Place::kHeroChoice;
  if (CMainMenu::GetScene() && CMainMenu::GetScene() == scene) return Place::kMenus;
  if (ccbLoginMenu::s_pLogin && ccbLoginMenu::s_pLogin->isOnStage()) return Place::kHome;
  return Place::kElsewhere;
}

enum class Outcome { kWon, kLost, kQuit };

// Coins, with the bullets of the gun in hand at what they cost: a level that pays well but eats its
// pay in bullets earns nothing.
int Worth() {
  const int gun = GameApp::s_WeaponUse[kGunSlot];
  if (!WeaponCanUse(gun)) return GameApp::s_Money;
  const Weapon& facts = WeaponFacts(gun);
  return GameApp::s_Money + GameApp::s_BulletNum[gun] * facts.packPrice / facts.packBullets;
}

bool IsBoss(int level) {
  return levels::EndsChapter(level) || level == kTowerLevel || level >= kFirstGalleryLevel;
}

// How many replays in a row may stock the bag for each boss, by hero, as the campaigns found them:
// past these, replays earn less than the tries that they save. A boss whom the hero's blade can
// stand next to is beaten on a bag half filled, the blade doing the rest, however long it takes;
// one whom it cannot is met with a full bag, however long that takes to earn. The soldier's
// machete finishes the charger, the hydra and the leaper, and the sweeper too once it is worn down
// and he stands under its guns. The robot's tri-blaster meets the hydra and the leaper on what six
// replays pay for, and the sweeper on four, his fist finishing it once it is worn down: on eight
// before each, his campaigns took five battles more on average (seeds 1 to 24). The gallery's
// bosses meet a hero who has beaten them once, with all the gear that he holds now: the soldier
// beats the first three of them after one replay each, and replays up to eight times before the
// sweeper, as the kit that he ends with must hold the hidden fights; the robot's tri-blaster beats
// them on three, and the sweeper, his last, on four, what is left of which the hidden fights meet
// him with. The ranger's triple crossbow beats the first three after one replay each, and the
// others on five.
constexpr int kCampaignChapters = levels::Chapter(levels::kLastOfCampaign) + 1;
struct ReplayCaps {
  std::array<int, kCampaignChapters> chapterBosses;
  std::array<int, kGalleryFights> gallery;
};
// clang-format off
constexpr ReplayCaps kReplayCaps[kHeroCount]{
  {{8, 4, 4, 4}, {1, 1, 1, 8, 8, 8}},
  {{8, 8, 8, 12}, {1, 1, 1, 5, 5, 5}},
  {{8, 6, 6, 4},  {3, 3, 3, 4, 3, 3}},
};
// clang-format on

int MostReplaysBefore(int goal, int hero) {
  constexpr int kMostReplaysBeforeTheTower = 8;
  if (const StockUp* stockUp = StockUpFor(hero, goal)) return stockUp->replays;
  const ReplayCaps& caps = kReplayCaps[hero];
  if (goal >= kFirstGalleryLevel) return caps.gallery.at(goal - kFirstGalleryLevel);
  if (goal == kTowerLevel) return kMostReplaysBeforeTheTower;
  return caps.chapterBosses.at(levels::Chapter(goal));
}

class Campaign {
 public:
  Campaign(Session& session, const CampaignOptions& options)
      : session_(session), options_(options), shopper_(session, options.hero) {}

  bool run();
  // Where the run ended: from the offer after its last battle, or from the menus or home, to the
  // shop to spend what is held on supplies.
  bool restock();
  std::string summary() const;
  // What the levels that it did not reach are played with: the gear at its end, or, when it did
  // not finish, the gear on first entering the level that stopped it, before its tries wore it
  // down.
  Kit endKit(bool finished) const { return finished ? KitHeld() : lastFirstEntry_; }

 private:
  // The next fight to win, or none when the campaign is over.
  std::optional<int> goal() const;
  bool isWon(int level) const;

  bool startDay();
  void spinReel();
  // Spare coins for medals, while the goal's boss waits for them.
  void buySpins();
  // On the board that lists what may be claimed, when it is open.
  void claimAwards(bool boardOpen = false);
  bool shopFromHome();
  // In a shop that has come up.
  void shop();

  // Where the menus did not go as a player's touches should have taken them: the run ends there.
  bool stuck(std::string_view where);

  bool enter(int level);
  bool moveToward(int level);
  bool openGallery(int level);
  void chooseHero();

  // From the loading screen to the offer, or out of the level when the bot is stuck in it.
  Outcome fight(int level, bool holdsFire);
  // Buys at the offer, then leaves the battle for the next one. What he buys there is booked to
  // `target`, the goal that the battle was played for.
  bool leaveBattle(int target, int next);
  // A won level to play again for its coins, when a bot that cannot pay for his supplies is about
  // to meet a boss, or keeps being beaten by the goal.
  std::optional<int> replayToEarn(int goal) const;
  // Once all is won, a replay while the ranger's bag and heal boxes are short of the laser boss's.
  std::optional<int> playOn();
  // The surest earner: an ordinary level that has never been lost, left or replayed in vain.
  std::optional<int> bestEarner() const;
  // The surest earner of those not yet won without a shot from the gun, nor tried so: each such win
  // counts toward an award.
  std::optional<int> unfiredEarner() const;
  // While he arms, a level of the last chapter that has been won only once, on the gear of its day:
  // it is played again before it is judged by that win.
  std::optional<int> freshEarner() const;
  // Of the ordinary levels never lost or left that `keeps` keeps, the one whose wins earned most on
  // average; with `evenUnpaid`, also one whose wins earned nothing.
  std::optional<int> bestOf(const std::function<bool(int)>& keeps, bool evenUnpaid) const;
  // Whether the reel's coins wait for an award for coins held.
  bool hoards() const;

  // At the goal, and at whether the next battle is the goal itself.
  void aimShopper(int goal);
  void account(int level);
  void bookToGoal();
  void noteGear(int level, bool first);

  Session& session_;
  CampaignOptions options_;
  Shopper shopper_;
  std::map<int, Tally> tallies_;
  std::map<int, int> tries_;  // Of each level, until it is won.
  struct Yield {
    int worth = 0;
    int battles = 0;
    int failures = 0;
  };
  std::map<int, Yield> yields_;  // Of each level: the worth gained in its won battles.
  int replaysInARow_ = 0;
  std::map<int, int> replaysFor_;  // Made while each goal waited.
  std::set<int> triedUnfired_;     // Levels tried once without the gun.
  std::vector<int> shortOf_;       // Levels entered with less than their level runs.
  bool lastLost_ = false;
  // An escort lost on the blade alone: its convoy's attackers wore him down, and so would the next.
  bool escortLostUnfired_ = false;
  std::array<bool, kGalleryFights> galleryWon_{};
  int battles_ = 0;
  int battlesToday_ = 0;
  int hardest_ = 0;
  int hardestLevel_ = -1;
  Purse last_;
  Kit lastFirstEntry_;
};

bool Campaign::isWon(int level) const {
  if (level >= kFirstGalleryLevel) return galleryWon_[level - kFirstGalleryLevel];
  return GameApp::s_LevelOpen[level] == kLevelCleared;
}

std::optional<int> Campaign::goal() const {
  for (int level = 0; level <= levels::kLastOfCampaign; ++level) {
    if (!isWon(level)) return level;
  }
  // The last gallery fight opens with the tower, which only the ranger may climb. He arms for its
  // laser boss as soon as the chapters are done, and meets him again in the gallery while he is
  // armed for him; the gallery's other bosses then fall to the upgraded weapons, on what the laser
  // boss has left him.
  if (options_.hero == kRanger) {
    for (int level : {kTowerLevel, kLaserGalleryFight}) {
      if (!isWon(level)) return level;
    }
  }
  // A gallery fight opens with its chapter's boss level, and the fifth chapter's levels are not
  // yet playable: its boss waits in the gallery behind a lock that no player can open.
  for (int boss = 0; boss < kGalleryFights; ++boss) {
    const int level = kFirstGalleryLevel + boss;
    if (IsBossBeaten(boss) && !isWon(level)) return level;
  }
  return std::nullopt;
}

void Campaign::aimShopper(int goal) {
  shopper_.aimAt(goal);
  shopper_.aimAt(goal, !replayToEarn(goal));
}

// Earnings and spending since the last look go to the chapter of `level`.
void Campaign::account(int level) {
  const Purse now = Purse::Now();
  Tally& tally = tallies_[TallyOf(level)];
  const auto book = [](int change, int& earned, int& spent) {
    (change > 0 ? earned : spent) += std::abs(change);
  };
  book(now.coins - last_.coins, tally.coinsEarned, tally.coinsSpent);
  book(now.medals - last_.medals, tally.medalsEarned, tally.medalsSpent);
  last_ = now;
}

// Those made between battles go to the goal's chapter; once all is won, to the gallery, whose
// fights end the campaign.
void Campaign::bookToGoal() { account(goal().value_or(kLaserGalleryFight)); }

// On the first entry of a level, the gear is held against what the level runs enter it with.
void Campaign::noteGear(int level, bool first) {
  const Kit kit = KitHeld();
  tallies_[TallyOf(level)].gear.push_back(
      fmt::format("{{\"level\": {}, {}}}", level, KitJson(kit)));
  if (!first) return;
  lastFirstEntry_ = kit;
  if (options_.printGear) fmt::print("{}\n", KitRow(level, options_.hero, kit));
  const std::string missing = Shortfall(level, options_.hero, kit);
  if (missing.empty()) return;
  engine::Log(
      fmt::format("level {} is entered with less than its level run gets: {}", level, missing));
  shortOf_.push_back(level);
}

bool Campaign::stuck(std::string_view where) {
  engine::Log(fmt::format("the campaign is stuck: {}", where));
  session_.shot("stuck");
  return false;
}

bool Campaign::startDay() {
  battlesToday_ = 0;
  spinReel();
  claimAwards();
  buySpins();
  // What the reel and the awards paid may be what a boss's bullets waited for.
  aimShopper(goal().value_or(0));
  return shopFromHome();
}

void Campaign::spinReel() {
  constexpr std::string_view kSpin = "tu16/spin.png";
  if (!session_.findSprite("tu16/mianfei.png") || !session_.press(kSpin)) return;
  session_.shot(fmt::format("reel-{}", battles_));
  session_.waitFor([&] { return !session_.findButton(kSpin); }, 20);
  session_.wait(1);
  bookToGoal();
}

void Campaign::buySpins() {
  constexpr std::string_view kSpin = "tu16/spin.png";
  // Each "spin again" spins once more, and the reel then leaves with its streak.
  const auto reelGone = [&] {
    return !session_.findButton(kSpin) && !session_.findSprite("tu16/streak.png");
  };
  aimShopper(goal().value_or(0));
  bool spun = false;
  while (Where() == Place::kHome && shopper_.arming() && shopper_.wantsMedals() &&
         MedalsInBestSlot() && !hoards() &&
         GameApp::s_Money >= ccbLoginEDLayer::kSpinPrice + shopper_.coinsKept()) {
    if (!session_.waitFor(reelGone, 60) || !session_.press("On7", 3) || !session_.press(kSpin, 3))
      break;
    spun = true;
    session_.waitFor(reelGone, 60);
    session_.wait(0.5f);
  }
  if (spun) bookToGoal();
}

void Campaign::claimAwards(bool boardOpen) {
  if (Where() != Place::kHome) return;
  constexpr std::string_view kOnlyClaimable = "tu7/xianshikelingqu.png";
  for (int press = 0; press < kPressesAtHome && !boardOpen; ++press) {
    session_.press("tu7/awards.png");
    boardOpen = session_.waitFor([&] { return session_.findButton(kOnlyClaimable); }, 3);
    if (boardOpen) session_.press(kOnlyClaimable);
  }
  if (!boardOpen) return;
  session_.wait(1);
  // A filter pressed while the board still slides in is undone as it settles, and the awards to
  // claim are then out of sight below the others. An award for coins held is lost once they are
  // spent, so for one of those the filter is pressed again.
  for (int look = 0; look < 2; ++look) {
    for (int claim = 0; claim < kMostMoves && session_.press("tu7/weilingqu.png", 2); ++claim) {
      session_.wait(0.5f);
    }
    if (!std::ranges::any_of(kCoinsAwards, &AchieveAdd::CanClaim) ||
        !session_.press(kOnlyClaimable))
      break;
    session_.wait(1);
  }
  session_.shot(fmt::format("awards-{}", battles_));
  session_.press("tu7/back.png");
  session_.wait(1);
  bookToGoal();
}

void Campaign::shop() {
  const bool arming = shopper_.arming();
  shopper_.shop();
  // What he has just bought may be the last that he was earning for: the goal is then next, and
  // its bullets are laid in now.
  if (!arming || shopper_.arming()) return;
  aimShopper(goal().value_or(0));
  if (shopper_.wantsShop()) shopper_.shop();
}

bool Campaign::shopFromHome() {
  if (!shopper_.wantsShop()) return true;
  // Like the awards, the shop button takes no press while the reel is still on its way out.
  bool opened = false;
  for (int press = 0; press < kPressesAtHome && !opened; ++press) {
    if (!session_.press("tu7/shop.png")) return stuck("no shop button at home");
    opened = AwaitMenus(session_);
  }
  if (!opened) return stuck("the shop did not open from home");
  shop();
  bookToGoal();
  session_.press("On5");
  if (!session_.waitFor([] { return Where() == Place::kHome; }))
    return stuck("the shop did not close to home");
  return true;
}

void Campaign::chooseHero() {
  session_.wait(1);
  const auto buttons = session_.buttons();
  const auto byX = [](const engine::MenuItem* button) { return button->worldBox().x; };
  std::vector<engine::MenuItem*> choices;
  for (engine::MenuItem* button : buttons) {
    if (button->normalPicture() == "tu14/xuanze.png") choices.push_back(button);
  }
  if (options_.hero == kRobot) {
    session_.press("tu14/xuan.png");
  } else if (!choices.empty()) {
    const engine::MenuItem* button = options_.hero == kSoldier ? std::ranges::min(choices, {}, byX)
                                                               : std::ranges::max(choices, {}, byX);
    session_.tap(button->worldBox().centre());
  }
  session_.waitFor([] { return Where() == Place::kMenus; });
}

bool Campaign::openGallery(int level) {
  const int boss = level - kFirstGalleryLevel;
  if (!session_.press("tu/bosses.png")) return false;
  session_.wait(1);
  for (int turn = 0; turn < kGalleryFights; ++turn) session_.press("tu/fangxiang1.png", 1);
  for (int turn = 0; turn < boss; ++turn) session_.press("tu/fangxiang2.png", 1);
  session_.wait(0.5f);
  session_.shot(fmt::format("gallery-{}", boss + 1));
  if (session_.press("tu/tiaozhan21.png", 2)) return true;
  session_.press("tu/chapters.png");
  session_.wait(1);
  return false;
}

// One move from wherever the game is toward the level's loading screen.
bool Campaign::moveToward(int level) {
  switch (Where()) {
    case Place::kHome: {
      // Each "spin again" of the reel spins once more, and the home takes no press until the last
      // prize has shown and the streak has gone with the reel: a long run of them is one move.
      constexpr int kMostLooks = 240;
      for (int look = 0; look < kMostLooks && session_.findSprite("tu16/streak.png"); ++look) {
        session_.wait(0.5f);
      }
      session_.press("tu7/play.png");
      break;
    }
    case Place::kHeroChoice: chooseHero(); break;
    case Place::kMenus: {
      if (!AwaitMenus(session_)) return false;
      const ccbShopMenu* shop = CMainMenu::GetMenuShop();
      if (shop && shop->IsActive()) {
        session_.press("On5");
        session_.wait(1.5f);
        break;
      }
      const int chapter = level >= kFirstGalleryLevel ? -1
                          : level == kTowerLevel      ? kTowerChapter
                                                      : levels::Chapter(level);
      ccbLayer* carousel = CMainMenu::GetMenuMain();
      if (CMainMenu::GetStatus() == MenuStatus::kLevelPage) {
        if (carousel->GetLevel() != chapter) {
          session_.press("On8");
          session_.wait(1.5f);
          break;
        }
        session_.shot(fmt::format("levels-{}", chapter + 1));
        TapLevel(session_, level % kLevelsPerChapter);
        session_.wait(0.5f);
        break;
      }
      if (chapter < 0) {
        openGallery(level);
        break;
      }
      if (carousel->GetLevel() != chapter) {
        TurnCards(session_, carousel->GetLevel() < chapter);
        break;
      }
      session_.shot(fmt::format("chapters-{}", chapter + 1));
      TapCentreCard(session_);
      break;
    }
    case Place::kBattle: return true;
    case Place::kElsewhere: session_.wait(0.5f); break;
  }
  return true;
}

bool Campaign::enter(int level) {
  for (int move = 0; move < kMostMoves; ++move) {
    if (Where() == Place::kBattle) return true;
    if (!moveToward(level)) return false;
  }
  return stuck(fmt::format("no way into level {}", level));
}

Outcome Campaign::fight(int level, bool holdsFire) {
  // A heavy walker has a health bar too, but only a boss is worth medals.
  const bool won =
      PlayEnteredLevel(session_, level, IsBoss(level) && shopper_.mayRevive(), holdsFire);
  const engine::Ref<CGameControler> game = CGameControler::GetGameControler();
  if (!game) return Outcome::kLost;
  // He gives up where the bot would not pay to come back.
  if (game->phase.panelOpen) session_.press("sell/guan.png");
  if (!won && !game->phase.panelOpen && !game->phase.heroDead && !game->overlays.offer) {
    // Stuck: he leaves the level by its pause menu.
    session_.back();
    session_.press("On4");
    session_.waitFor([] { return Where() != Place::kBattle && Where() != Place::kElsewhere; });
    return Outcome::kQuit;
  }
  session_.waitFor([&] { return game->overlays.offer && game->overlays.offer->IsShown(); }, 40);
  session_.wait(1.5f);
  return game->overlays.offer && game->overlays.result->IsWin() ? Outcome::kWon : Outcome::kLost;
}

std::optional<int> Campaign::replayToEarn(int goal) const {
  // Each replay spends much of what it earns, so a few are worth it and many are not. But a boss
  // is fought with what the bag holds, and a try entered half supplied is a try lost, with all its
  // bullets: each try at a boss waits for a full bag.
  constexpr int kMostReplaysInARow = 3;
  constexpr int kMostReplaysForAGoal = 6;
  // A level that he stocks up for is waited for as a boss is.
  const bool bossAhead = IsBoss(goal) || StockUpFor(options_.hero, goal);
  const bool beaten = lastLost_ && tries_.contains(goal) && tries_.at(goal) >= 2;
  const int mostBeforeThisBoss = MostReplaysBefore(goal, options_.hero);
  const int mostInARow = bossAhead ? mostBeforeThisBoss : kMostReplaysInARow;
  const int mostForAGoal = bossAhead ? 3 * mostBeforeThisBoss : kMostReplaysForAGoal;
  const auto replays = replaysFor_.find(goal);
  const bool tooMany = replays != replaysFor_.end() && replays->second >= mostForAGoal;
  // A boss whom he meets only fully armed waits for it, however long that takes, and so does one
  // who has beaten him twice for the bullets and heal boxes that a whole try wants.
  // Where the reel's medals are what he waits for, a replay may as well earn an award too.
  if (shopper_.arming()) {
    const std::optional<int> unfired = unfiredEarner();
    if (unfired) return unfired;
    const std::optional<int> fresh = freshEarner();
    return fresh ? fresh : bestEarner();
  }
  if (bossAhead && beaten && shopper_.shortfall() > 0) return bestEarner();
  if (!(beaten || bossAhead) || replaysInARow_ >= mostInARow || tooMany ||
      shopper_.shortfall() == 0) {
    return std::nullopt;
  }
  return bestEarner();
}

// What a campaign ends with is what the hidden levels meet its hero with, and the laser boss holds
// the last of them. The ranger, the one hero armed to beat him, plays on as a player would before
// trying it: until his bag and heal boxes are full again, as they were for the tower. The medals
// for comebacks are left as they are: the reel pays them so slowly that waiting for them took a
// campaign eighty replays.
std::optional<int> Campaign::playOn() {
  if (options_.hero != kRanger) return std::nullopt;
  shopper_.aimAt(kLaserGalleryFight, false);
  return shopper_.shortfall() > 0 ? bestEarner() : std::nullopt;
}

std::optional<int> Campaign::bestOf(const std::function<bool(int)>& keeps, bool evenUnpaid) const {
  std::optional<int> best;
  double bestYield = 0;
  for (const auto& [level, yield] : yields_) {
    if (IsBoss(level) || yield.failures > 0 || yield.battles == 0 || !keeps(level)) continue;
    const double average = static_cast<double>(yield.worth) / yield.battles;
    if ((evenUnpaid && !best) || average > bestYield) {
      best = level;
      bestYield = average;
    }
  }
  return best;
}

std::optional<int> Campaign::bestEarner() const {
  return bestOf([](int) { return true; }, false);
}

std::optional<int> Campaign::unfiredEarner() const {
  return bestOf(
      [this](int level) {
        if (escortLostUnfired_ && levels::Mode(level) == GameMode::kEscort) return false;
        return GameApp::s_LevelUnfire[level] == 0 && !triedUnfired_.contains(level);
      },
      true);
}

std::optional<int> Campaign::freshEarner() const {
  constexpr int kFirstOfLastChapter = levels::kLastOfCampaign + 1 - kLevelsPerChapter;
  for (int level = levels::kLastOfCampaign; level >= kFirstOfLastChapter; --level) {
    const auto yield = yields_.find(level);
    if (IsBoss(level) || yield == yields_.end()) continue;
    if (yield->second.failures == 0 && yield->second.battles == 1) return level;
  }
  return std::nullopt;
}

// The laser boss's medals take the ranger a hundred spins and more, whose coins pass the next award
// for coins held long before he is done: they pile up to it, and are spun once it is claimed.
bool Campaign::hoards() const {
  const double coinsToSpin =
      shopper_.medalsMissing() / kMedalsPerSpin * ccbLoginEDLayer::kSpinPrice;
  for (int award : kCoinsAwards) {
    if (GameApp::s_Achieve[award] != 0) continue;
    const int need = AchieveAdd::GetNumNeed(award);
    return GameApp::s_Money < need && need <= coinsToSpin;
  }
  return false;
}

bool Campaign::leaveBattle(int target, int next) {
  // What the offer sells is saved with the next battle, so a player who stops for the day buys
  // nothing there.
  const bool newDay = battlesToday_ >= kBattlesPerDay;
  aimShopper(next);
  if (!newDay) shopper_.atOffer();
  account(target);
  session_.shot(fmt::format("offer-{}", battles_));
  if (newDay) {
    session_.press("On8");
    session_.waitFor([] { return Where() != Place::kBattle && Where() != Place::kElsewhere; });
    session_.wait(1);
    session_.advanceClock(kSecondsPerDay);
    session_.restart();
    if (!ReachHome(session_)) return stuck("a new day's start did not reach home");
    return startDay();
  }
  if (session_.findButton("tu7/jiangli/di.png")) {
    session_.press("tu7/jiangli/di.png");
    if (!session_.waitFor([] { return Where() == Place::kHome; }))
      return stuck("the awards did not lead home");
    session_.wait(2);
    claimAwards(true);
    aimShopper(next);
    return shopFromHome();
  }
  if (shopper_.wantsShop()) {
    session_.press("On6");
    if (!session_.waitFor([] { return Where() == Place::kMenus; }) || !AwaitMenus(session_))
      return stuck("the offer did not lead to the shop");
    session_.waitFor([] { return CMainMenu::GetMenuShop()->IsActive(); });
    shop();
    account(target);
    session_.press("On5");
    session_.wait(1.5f);
    return true;
  }
  session_.press("On8");
  if (!session_.waitFor([] { return Where() != Place::kBattle; }))
    return stuck("the offer did not lead out of the battle");
  return true;
}

bool Campaign::run() {
  session_.launch(host::ApplicationOf({}));
  if (!ReachHome(session_)) return false;
  // A new player's coins are his first chapter's earnings.
  last_ = {};
  if (!startDay()) return false;
  while (true) {
    std::optional<int> target = goal();
    const bool playingOn = !target;
    const std::optional<int> replay = playingOn ? playOn() : replayToEarn(*target);
    if (playingOn && !replay) break;
    if (playingOn) target = kLaserGalleryFight;
    if (battles_ >= kMostBattles) return false;
    shopper_.aimAt(*target, !replay);
    const int level = replay.value_or(*target);
    // Once tried, a level is not tried again without the gun.
    const bool holdsFire = replay && !playingOn && shopper_.arming() && replay == unfiredEarner();
    if (holdsFire) triedUnfired_.insert(level);
    if (!enter(level)) return false;
    Tally& tally = tallies_[TallyOf(*target)];
    if (replay) {
      ++replaysInARow_;
      ++replaysFor_[*target];
      ++tally.replays;
    } else {
      replaysInARow_ = 0;
      const int tries = ++tries_[level];
      if (tries > 1) ++tally.retries;
      if (tries > hardest_) {
        hardest_ = tries;
        hardestLevel_ = level;
      }
    }
    ++tally.battles;
    ++battles_;
    ++battlesToday_;
    noteGear(level, !replay && tries_[level] == 1);
    const int worthBefore = Worth();
    const Outcome outcome = fight(level, holdsFire);
    account(*target);
    const bool won = outcome == Outcome::kWon;
    if (won && level >= kFirstGalleryLevel) galleryWon_[level - kFirstGalleryLevel] = true;
    Yield& yield = yields_[level];
    if (won) {
      yield.worth += Worth() - worthBefore;
      ++yield.battles;
    } else {
      ++yield.failures;
      if (holdsFire && levels::Mode(level) == GameMode::kEscort) escortLostUnfired_ = true;
    }
    if (!replay) lastLost_ = !won;
    engine::Log(fmt::format("battle {}: level {} {}{}; {} coins, {} medals", battles_, level,
                            won                         ? "won"
                            : outcome == Outcome::kQuit ? "left"
                                                        : "lost",
                            replay ? " to earn" : fmt::format(" on try {}", tries_[level]),
                            GameApp::s_Money, GameApp::s_Medal));
    if (!replay && !won && tries_[level] >= kMostTries) return false;
    if (outcome == Outcome::kQuit) continue;
    if (!leaveBattle(*target, goal().value_or(*target))) return false;
  }
  return shortOf_.empty();
}

bool Campaign::restock() {
  const auto shopOpen = [] {
    const ccbShopMenu* shop = CMainMenu::GetMenuShop();
    return shop && shop->IsActive();
  };
  // The last battle may have left it between scenes.
  session_.waitFor([] { return Where() != Place::kElsewhere; });
  bool opened = false;
  switch (Where()) {
    case Place::kBattle:
      if (!session_.press("On6")) return stuck("no way from the battle to the shop");
      opened = session_.waitFor([] { return Where() == Place::kMenus; }) && AwaitMenus(session_);
      break;
    case Place::kMenus:
      if (!AwaitMenus(session_)) return stuck("the menus did not settle");
      if (!shopOpen()) session_.press("On9");
      opened = true;
      break;
    case Place::kHome:
      for (int press = 0; press < kPressesAtHome && !opened; ++press) {
        if (!session_.press("tu7/shop.png")) return stuck("no shop button at home");
        opened = AwaitMenus(session_);
      }
      break;
    default: break;
  }
  if (!opened || !session_.waitFor(shopOpen)) return stuck("the shop did not open at the end");
  shopper_.restock();
  session_.press("On5");
  session_.wait(1.5f);
  return true;
}

std::string Campaign::summary() const {
  static constexpr const char* kNames[] = {"1", "2", "3", "4", "gallery", "tower"};
  std::string chapters;
  for (const auto& [index, tally] : tallies_) {
    if (!chapters.empty()) chapters += ", ";
    std::string gear;
    for (const std::string& row : tally.gear) gear += (gear.empty() ? "" : ", ") + row;
    chapters += fmt::format(
        "\"{}\": {{\"battles\": {}, \"retries\": {}, \"replays\": {}, \"coins earned\": {}, "
        "\"coins spent\": {}, \"medals earned\": {}, \"medals spent\": {}, \"gear\": [{}]}}",
        kNames[index], tally.battles, tally.retries, tally.replays, tally.coinsEarned,
        tally.coinsSpent, tally.medalsEarned, tally.medalsSpent, gear);
  }
  std::string shortOf;
  for (int level : shortOf_) shortOf += fmt::format("{}{}", shortOf.empty() ? "" : ", ", level);
  return fmt::format(
      "\"hero\": {}, \"battles\": {}, \"hours\": {:.2f}, \"most tries\": {}, "
      "\"hardest level\": {}, \"short of gear\": [{}], \"chapters\": {{{}}}",
      options_.hero, battles_, static_cast<double>(session_.frames()) / kStepsPerHour, hardest_,
      hardestLevel_, shortOf, chapters);
}

}  // namespace

bool PlayCampaign(Session& session, const CampaignOptions& options, std::string& summary) {
  Campaign campaign(session, options);
  const bool finished = campaign.run();
  summary = campaign.summary();
  // Where it ended, restocked: the gear for the levels that it did not reach.
  campaign.restock();
  if (options.printGear) {
    fmt::print("{}\n", KitRow(kCampaignEnd, options.hero, campaign.endKit(finished)));
  }
  return finished;
}

}  // namespace playtest
