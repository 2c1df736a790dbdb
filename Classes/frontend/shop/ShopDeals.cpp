// The shop's buttons that buy, upgrade and equip.
#include "core/GameApp.h"
#include "core/Sounds.h"
#include "frontend/shop/Trade.h"
#include "frontend/shop/WeeklyOffer.h"
#include "frontend/shop/ccbShopMenu.h"

using namespace engine;

namespace {

constexpr float kEquipSeconds = 0.8f;
constexpr float kEquipRest = 0.5f;
constexpr int kTickAfterEquip = 30;
constexpr int kBulkPacks = 10;

}  // namespace

DetailView::Actions ccbShopMenu::DetailActions() {
  // The panel's buttons still show while it slides away.
  const auto whileOpen = [this](void (ccbShopMenu::*action)()) {
    return [this, action] {
      if (detailOpen_) (this->*action)();
    };
  };
  return {.buy = whileOpen(&ccbShopMenu::OnBuy),
          .equip = whileOpen(&ccbShopMenu::OnEquip),
          .upgrade = whileOpen(&ccbShopMenu::OnUpgrade),
          .switchView = whileOpen(&ccbShopMenu::OnWeaponOnOff),
          .buyOnePack = whileOpen(&ccbShopMenu::Buy1),
          .buyTenPacks = whileOpen(&ccbShopMenu::Buy2),
          .fillUp = whileOpen(&ccbShopMenu::Buy3)};
}

// Call it after the deal, since money, shelf and detail view are drawn again from the changed
// numbers.
void ccbShopMenu::ShowDeal(std::string_view sound) {
  GameApp::AudioPlayEffect(sound);
  MoneyShow();
  catalogue_->refresh();
  detail_->refresh();
}

void ccbShopMenu::OnBuy() {
  // During the guide, admit passes over kBuy if the gun is owned or too dear, so a step that it
  // grants is not lost to a refused purchase.
  if (guide_.admit(ShopGuideStep::kBuy) && trade::Buy(ShownGood())) ShowDeal(sounds::kBuy);
}

void ccbShopMenu::OnSaleBuy() {
  const int weapon = weekly_offer::Weapon();
  if (!active_ || detailOpen_ || guide_.isRunning()) return;
  // The hero is checked before any money is taken.
  if (!WeaponCanUse(weapon) || !trade::Buy(weapon)) return;
  weekly_offer::OnSaleMin(1);
  ShowDeal(sounds::kBuy);
}

void ccbShopMenu::OnUpgrade() {
  if (!guide_.admit(ShopGuideStep::kUpgrade) || !trade::Upgrade(ShownGood())) return;
  ShowDeal("MS/Sound/EfUpgrade.mp3");
  detail_->celebrateUpgrade();
}

void ccbShopMenu::OnEquip() {
  if (equipping_ || !guide_.admit(ShopGuideStep::kEquip)) return;
  // Until the sequence ends after 0.8 + 0.5 = 1.3 seconds, a second equip and OnShopBack are
  // refused.
  equipping_ = true;
  pendingWeapon_.reset();
  Play("Default Timeline zhuan copy");
  // The weapon is fixed now: a tap on the bottom bar may change the shown good before the 0.8
  // seconds are over.
  const auto equip = [this, weapon = ShownGood()] { SetWeaponUse(weapon); };
  const auto rest = [this] { equipping_ = false; };
  runAction(act::Sequence(act::Delay(kEquipSeconds), act::Call(equip), act::Delay(kEquipRest),
                          act::Call(rest)));
}

void ccbShopMenu::SetWeaponUse(int weapon) {
  trade::Equip(weapon);
  ShowEquipped();
  detail_->refresh();
  // The weapon is equipped even if the view has closed meanwhile; only the preview needs it open.
  if (!detailOpen_) return;
  preview_->show(ShownGood());
  preview_->swing();
  ticks_ = kTickAfterEquip;
}

void ccbShopMenu::OnWeaponOnOff() {
  if (!guide_.admit(ShopGuideStep::kSwitch)) return;
  GameApp::AudioPlayEffect("MS3/WeaponTypeChange.mp3");
  detail_->switchView();
}

void ccbShopMenu::Buy1() {
  // The guide stays at kPacks while the player buys one pack after another, until WantsPacks is
  // false.
  if (guide_.admit(ShopGuideStep::kPacks)) Buy(1);
}

void ccbShopMenu::Buy2() {
  if (!guide_.isRunning()) Buy(kBulkPacks);
}

void ccbShopMenu::Buy3() {
  // A full gun gives 0 packs, and BuyPacks then refuses before paying.
  if (!guide_.isRunning()) Buy(trade::PacksToFill(ShownGood()));
}

void ccbShopMenu::Buy(int packs) {
  if (!trade::BuyPacks(ShownGood(), packs)) return;
  ShowDeal(sounds::kBuy);
  detail_->celebratePacks();
}
