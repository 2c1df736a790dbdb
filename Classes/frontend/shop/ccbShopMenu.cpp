// Building the shop, its tick, and the ways in and out.
#include "frontend/shop/ccbShopMenu.h"

#include "core/GameApp.h"
#include "core/Sounds.h"
#include "engine/base/System.h"
#include "frontend/CMainMenu.h"
#include "frontend/chapters/ccbLayer.h"
#include "frontend/chapters/ccbLevelMenu.h"
#include "frontend/shop/ShopArt.h"
#include "frontend/shop/Trade.h"
#include "frontend/shop/WeeklyOffer.h"
#include "frontend/startup/CFirstLogin.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kBottomBar = 1;
constexpr int kShelf = 199;
constexpr int kDetail = 200;
constexpr int kRange = 207;
constexpr int kDots = 211;
constexpr int kCoins = 400;
constexpr int kMedals = 401;
constexpr int kFirstIcon = 725;
constexpr int kAmount = 888;
}  // namespace tag

constexpr float kTick = 0.02f;
constexpr int kBackgroundTick = 25;
constexpr int kCountersTick = 29;
// With kIdleStart at 26, one idle cycle is 104 ticks, about 2 seconds.
constexpr int kIdleEnd = 130;
constexpr int kLastTick = 281;
constexpr float kLeaveSeconds = 1;

constexpr std::array<Vec2, 2> kIconPlaces{{{252.5f, 28}, {357.5f, 28}}};

void ShowAmount(Node* counter, int amount) {
  constexpr int kLargestAtFullSize = 99999;
  const bool fits = amount <= kLargestAtFullSize;
  common::ShowNumber(counter, amount, shop_art::kDigits, fits ? Vec2{27, 17} : Vec2{27, 22},
                     tag::kAmount, 0, fits ? 1 : 0.8f);
}

}  // namespace

ccbShopMenu::ccbShopMenu() : background_(Sprite::create("tu3/ShopBg.png", kDesignCentre)) {
  BindButton("On5", &ccbShopMenu::OnReturn);
  BindButton("On6", &ccbShopMenu::OnShopBack);
  BindCallback("changeshow", &ccbShopMenu::ChangeShow);
  addChild(background_, -1);
  schedule(&ccbShopMenu::Timer, kTick);
  // Must precede OnSaleInit, whose Visit compares the stored day with today's.
  weekly_offer::Load();
}

ccbShopMenu::~ccbShopMenu() {
  GameApp::SaveOnSale();
  CMainMenu::ReleaseArmatureData();
}

void ccbShopMenu::onNodeLoaded(Node*) {
  s_pccbShopMenu = this;
  // The steps from here on depend on one another: gear is repaired before ShowEquipped draws it,
  // the offer is brought up to date before the catalogue is built, and MoneyShow must put up the
  // amounts that ShowFurniture then finds by tag and hides.
  trade::RepairEquipment();
  preview_.emplace(Part(tag::kRange));
  OnSaleInit();
  catalogue_.emplace(Part(tag::kShelf), Part(tag::kDots),
                     Make<OfferPanel>([this](MenuItem*) { OnSaleBuy(); }));
  detail_.emplace(Part(tag::kDetail), DetailActions());
  VisibleSet();
  ShowEquipped();
  MoneyShow();
  ShowFurniture(false, false);
}

void ccbShopMenu::OnSaleInit() {
  const std::tm now = LocalTime();
  weekly_offer::Visit(now.tm_mday, now.tm_hour);
}

// Needs onNodeLoaded to have filled preview_ and catalogue_. Setting ticks_ to 0 makes Timer go
// through the entrance again.
void ccbShopMenu::Appear() {
  GameApp::AudioPlayBgm(sounds::kShopMusic);
  preview_->setVisible(true);
  page_ = kOfferPage;
  ticks_ = 0;
  active_ = true;
  catalogue_->showDots(true);
  VisibleSet();
  setTouchEnabled(true);
  Play();
}

void ccbShopMenu::Timer() {
  if (!active_) return;
  // The counter stops at 281 instead of growing for as long as the shop is open.
  if (ticks_ < kLastTick) ++ticks_;
  // An early tap on the bottom bar makes the counter jump past the background's tick.
  if (ticks_ >= kBackgroundTick) background_->setVisible(true);
  if (ticks_ == kCountersTick) ShowFurniture(true, true);

  preview_->moveShots();
  guide_.GuideCheck();
  // While keepFiring answers true the idle cycle is left alone, though the counter runs on.
  if (preview_->keepFiring()) return;
  // Tick 25 ends the entrance and tick 130 ends a cycle; both lead to 26 with a newly drawn
  // choice.
  if (ticks_ == kIdleStart - 1 || ticks_ == kIdleEnd) {
    ticks_ = kIdleStart;
    preview_->drawIdleChoice();
  }
  if (ticks_ >= kIdleStart) preview_->idle();
}

void ccbShopMenu::ShowFurniture(bool background, bool counters) {
  background_->setVisible(background);
  for (int counter : {tag::kCoins, tag::kMedals}) {
    Part(counter)->childByTag(tag::kAmount)->setVisible(counters);
  }
}

void ccbShopMenu::MoneyShow() {
  ShowAmount(Part(tag::kCoins), GameApp::s_Money);
  ShowAmount(Part(tag::kMedals), GameApp::s_Medal);
}

void ccbShopMenu::ShowEquipped() {
  Node* bar = Part(tag::kBottomBar);
  // An icon's tag depends on its weapon, so the old icons are not looked up one by one: the bar is
  // emptied as a whole.
  bar->removeAllChildren();
  for (int slot : {kBladeSlot, kGunSlot}) {
    const int weapon = GameApp::s_WeaponUse[slot];
    bar->addChild(Sprite::create(fmt::format("tu3/qiang2/{}.png", weapon), kIconPlaces[slot]), 0,
                  tag::kFirstIcon + weapon);
  }
}

void ccbShopMenu::OnReturn() {
  if (!active_ || GameApp::s_FirstLogin == kStageShopGuide) return;
  preview_->ceaseFire();
  CMainMenu::m_bShop = false;
  // Clearing active_ stops Timer and a second OnReturn at once, while HandBack waits a second for
  // the exit timeline.
  active_ = detailOpen_ = false;
  pendingWeapon_.reset();
  touchStart_.reset();
  setTouchEnabled(false);
  ShowFurniture(false, false);
  Play(kExitTimeline);
  scheduleOnce(&ccbShopMenu::HandBack, kLeaveSeconds);
}

void ccbShopMenu::HandBack() {
  preview_->setVisible(false);
  // In this case the home screen is built anew and the menus below are not touched.
  if (CMainMenu::GetDifficult() == -1) {
    return GameApp::ChangeScene(CFirstLogin::CreateScene(false, false));
  }
  // Set before GetStatus is read below, so that at this stage the player lands on the carousel
  // even if the status was the level page.
  if (GameApp::s_FirstLogin == kStageFirstLevel) CMainMenu::SetStatus(MenuStatus::kCarousel);

  ccbLayer* carousel = CMainMenu::GetMenuMain();
  if (CMainMenu::GetStatus() == MenuStatus::kLevelPage) {
    carousel->AllBack();
    CMainMenu::GetMenuLevel()->Appear();
  } else {
    carousel->AllBackWithBottom();
  }
  carousel->SetTouch();
}
