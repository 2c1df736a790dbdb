// The upgrade screen. Every purchase builds it anew from the store.
#pragma once

#include <array>

#include "tank/Equipment.h"
#include "tank/ui/Widgets.h"

namespace tank {

// Holds the shop's state: the equipment table read at init, the widgets of each row that a
// selection updates, and the preview pair that update moves.
class KVTank;

class TankShop : public engine::Layer {
 public:
  static engine::Scene* scene() { return SceneWith(create()); }
  static TankShop* create() { return engine::MakeAndInit<TankShop>(); }
  bool init();

 private:
  // Filled in two passes: addProperties sets the highlight and the value, initDynamicUI the button
  // and the upgrade. updateUI uses all four, so it must come after both.
  struct Row {
    engine::Ref<engine::MenuItem> button;
    engine::Ref<engine::MenuItem> upgrade;
    engine::Ref<engine::Sprite> highlight;
    engine::Ref<engine::Label> value;
  };

  void initData() { table_ = Equipment::readTable(); }
  void initStaticUI();
  void addPreview();
  void addProperties();
  void initDynamicUI();
  void updateUI(int selected);

  void menuFunctionCallBack(int row);
  void menuUpgradeCallBack(int row);
  void menuCallBack();
  void refreshUI();
  void update();

  engine::Value table_;
  std::array<Row, kEquipmentRows> rows_;
  engine::Ref<engine::Label> description_;
  engine::Ref<engine::Label> price_;
  engine::Ref<engine::Label> gold_;
  engine::Ref<KVTank> previewTank_;
  engine::Ref<engine::Node> previewShell_;
};

}  // namespace tank
