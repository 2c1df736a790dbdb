/*
 * Runs the upgrade screen around one selected row, whose description, price, highlight and upgrade
 * button are shown. The set-up order matters: the table is read first, then the labels and buttons
 * are built, and only then can updateUI fill them in. A purchase stores its row in the shared game
 * state and schedules a new scene, which reads the table again and opens on that row. Meanwhile a
 * scheduled update moves the preview tank and its shell.
 */
#include "tank/scenes/TankShop.h"

#include <fmt/format.h>

#include "engine/base/Report.h"
#include "tank/GameManager.h"
#include "tank/Settings.h"
#include "tank/SoundManager.h"
#include "tank/scenes/ChapterScene.h"
#include "tank/ui/Widgets.h"
#include "tank/units/KVBullet.h"
#include "tank/units/KVTank.h"

using namespace engine;

namespace tank {
namespace {

struct Property {
  const char* highlight;
  float height;  // A fraction of the window's.
};
constexpr Property kProperties[kEquipmentRows] = {{"shop/property_atk.png", 0.78f},
                                                  {"shop/property_def.png", 0.70f},
                                                  {"shop/property_spd.png", 0.62f},
                                                  {"shop/property_hp.png", 0.54f}};
// Each tag is a base plus the row, and the row buttons use the bare row. Row 2 thus has button 2,
// upgrade 6, highlight 12 and value 22.
constexpr int kFirstUpgradeTag = 4;
constexpr int kFirstHighlightTag = 10;
constexpr int kFirstValueTag = 20;
constexpr float kButtonGap = 40;

constexpr ButtonPictures kRowButton{"shop/menu_bg.png", "shop/menu_sel.png"};
constexpr ButtonPictures kUpgradeButton{"shop/menu_upgrade_N.png", "shop/menu_upgrade_S.png"};
constexpr ButtonPictures kTopLevelSign{"shop/menu_upgrade_max.png", "shop/menu_upgrade_max.png"};

constexpr Vec2 kPreviewStart{0.21f, 0.93f};
constexpr float kPreviewTankTurnsBack = 0.35f;
constexpr float kPreviewShellTurnsBack = 0.5f;
constexpr float kPreviewTankSpeed = 0.2f;
constexpr float kPreviewShellSpeed = 2;
constexpr Vec2 kMuzzle{30, 0};

// The tracks row keeps one decimal. The others lose their fraction before formatting, because the
// format alone would round 12.7 up to 13 where 12 is wanted.
std::string Shown(float value, int row) {
  return row == kTracksRow ? fmt::format("{:.1f}", value)
                           : fmt::format("{:.0f}", std::trunc(value));
}

std::string ValueText(const Equipment& equipment, int row, bool selected) {
  const std::string now = Shown(equipment.value(), row);
  return selected ? fmt::format("      {}     {}", now, Shown(equipment.nextValue(), row))
                  : fmt::format("     {}       ", now);
}

}  // namespace

bool TankShop::init() {
  Game().setIsFromShop(true);
  initData();
  initStaticUI();
  initDynamicUI();
  // The row comes from the shared game state, so the selection outlives the scene that a purchase
  // replaces.
  updateUI(Game().getShopTag());
  schedule(&TankShop::update);
  return true;
}

void TankShop::initStaticUI() {
  addChild(Sprite::create("shop/bg.png", Window(kCentre)));

  const Vec2 descriptionAt = Window(0.25f, 0.66f);
  // Created empty, like the price and the row values: updateUI writes the text once a row is
  // selected.
  description_ = Paragraph("", 32, {480, 240}, Game().getShit(), descriptionAt);
  price_ = Text("", 32, Window(0.35f, 0.6f));
  price_->setColor(Game().getShit());
  addChild(Sprite::create("shop/bg_description.png", descriptionAt));
  addChild(description_);
  addChild(Text("价格：", 32, Window(0.3f, 0.6f)));
  addChild(price_);

  addPreview();
  addChild(Menu::create({Button(
               kBackButton, [this] { menuCallBack(); }, Window(0.1f, 0.93f))}),
           1);

  gold_ = Text(saved::kMoney.get(), 36, Window(0.83f, 0.93f));
  addChild(Sprite::create("shop/label_gold.png", Window(0.73f, 0.93f)));
  addChild(gold_);
  addProperties();
}

void TankShop::addPreview() {
  previewTank_ = KVTank::createTank(false);
  previewTank_->setPosition(Window(kPreviewStart));
  previewTank_->setScale(0.8f);
  previewTank_->setRotation(90);
  previewTank_->hideBar();
  addChild(previewTank_);

  previewShell_ = KVBullet::createKVBullet(previewTank_->shellKind(), 1, false);
  // Measured from the tank, so the tank has to be placed first.
  previewShell_->setPosition(previewTank_->position() + kMuzzle);
  previewShell_->setRotation(90);
  addChild(previewShell_);
}

void TankShop::addProperties() {
  addChild(Sprite::create("shop/bg_property.png", Window(0.75f, 0.67f)));
  for (int i = 0; i < kEquipmentRows; ++i) {
    const Vec2 place = Window(0.75f, kProperties[i].height);
    rows_[i].highlight = Sprite::create(kProperties[i].highlight, place);
    rows_[i].value = Text("", 36, place);
    addChild(rows_[i].highlight, 0, kFirstHighlightTag + i);
    addChild(rows_[i].value, 0, kFirstValueTag + i);
  }
}

void TankShop::initDynamicUI() {
  Menu* buttons = Menu::create({}, Window(0.5f, 0.3f));
  Menu* upgrades = Menu::create({}, Window(0.5f, 0.06f));
  for (int i = 0; i < kEquipmentRows; ++i) {
    const Equipment equipment(table_, i);
    Row& row = rows_[i];
    // The callback copies i, so each button still knows its own row after the loop has ended.
    row.button = Button(kRowButton, [this, i] { menuFunctionCallBack(i); });
    row.button->addChild(Sprite::create(equipment.picture(), row.button->size().at(kCentre)));
    buttons->addChild(row.button, 0, i);
    // A row at its top level gets a sign with no callback in place of the button. The row still
    // has an upgrade item, so updateUI can show and hide it like the others.
    row.upgrade = equipment.isAtTop()
                      ? Button(kTopLevelSign, nullptr)
                      : Button(kUpgradeButton, [this, i] { menuUpgradeCallBack(i); });
    upgrades->addChild(row.upgrade, 0, kFirstUpgradeTag + i);
  }
  for (Menu* menu : {buttons, upgrades}) {
    // Done once the menus are filled, because the spacing is worked out from the items they hold.
    menu->alignInRow(kButtonGap);
    addChild(menu);
  }
}

// Rewrites every row instead of undoing the previous selection, so it gives the same result
// whichever row was selected before, and also on the first call from init.
void TankShop::updateUI(int selected) {
  const Equipment offer(table_, selected);
  description_->setText(offer.description());
  price_->setText(std::to_string(offer.price()));
  for (int i = 0; i < kEquipmentRows; ++i) {
    Row& row = rows_[i];
    row.button->setSelected(i == selected);
    row.upgrade->setVisible(i == selected);
    row.highlight->setVisible(i == selected);
    row.value->setText(ValueText(Equipment(table_, i), i, i == selected));
  }
}

void TankShop::menuFunctionCallBack(int row) {
  Play(kClickSound);
  updateUI(row);
}

void TankShop::menuUpgradeCallBack(int row) {
  Play(kBuySound);
  // Disabled before the purchase, so that a second tap cannot buy again while the new scene is
  // still waiting for its tick.
  rows_[row].upgrade->setEnabled(false);
  if (!Equipment(table_, row).upgrade()) return Log("Not Enough Money!");
  gold_->setText(std::to_string(saved::kMoney.get()));
  // Must be set before the scene is rebuilt, as the new one reads it in init.
  Game().setShopTag(row);
  // Put off to the scheduler so that this callback returns before the scene that owns the button
  // is replaced.
  scheduleOnce(&TankShop::refreshUI, 0);
}

void TankShop::menuCallBack() {
  Play(kClickSound);
  FadeTo(ChapterScene::scene());
}

void TankShop::refreshUI() { CutTo(scene()); }

// Moves by a fixed distance on each call, whatever time has passed. The shell gains 2 and the tank
// 0.2, so the shell draws ahead by 1.8 each time.
void TankShop::update() {
  const float width = kVisibleSize.width;
  previewTank_->animaChain();
  previewTank_->setX(previewTank_->x() + kPreviewTankSpeed);
  previewShell_->setX(previewShell_->x() + kPreviewShellSpeed);
  if (previewTank_->x() >= kPreviewTankTurnsBack * width) {
    previewTank_->setPosition(Window(kPreviewStart));
  }
  if (previewShell_->x() >= kPreviewShellTurnsBack * width) {
    // The shell starts again from wherever the tank is now: with the tank at x 300 it reappears at
    // 330. The tank has already moved in this call, so the two stay in line.
    previewShell_->setPosition(previewTank_->position() + kMuzzle);
  }
}

}  // namespace tank
