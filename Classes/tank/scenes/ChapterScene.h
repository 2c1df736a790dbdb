// The chapter map: a strip of five pages with ten stages on each.
#pragma once

#include "engine/resources/Value.h"
#include "engine/scene/ScrollView.h"
#include "tank/ui/Widgets.h"

namespace tank {

class ChapterScene : public engine::Layer {
 public:
  static engine::Scene* scene() { return SceneWith(create()); }
  static ChapterScene* create() { return engine::MakeAndInit<ChapterScene>(); }
  // Null when there is none.
  static ChapterScene* sharedChapterScene() { return instance_; }
  // Loads the animations and the data tables, the first time only.
  static void preload();

  ~ChapterScene() override;
  bool init();

  // The briefing's GO.
  void enterGameCallback();

  bool ccTouchBegan(const engine::Touch& touch) override;
  void ccTouchEnded(const engine::Touch& touch) override;

 protected:
  void registerWithTouchDispatcher() override;
  void onExit() override;

 private:
  void addTopBar();
  void addPage(int page, const engine::Value& chapter, const engine::Value& locations);
  void addStageButton(engine::Node* page, int stage, engine::Vec2 location);
  engine::Vec2 centreOfPage(int page) const;
  engine::Sprite* addCloud(int page);
  void isCloudFadeOut();

  void popUp(int stage);
  void loading();
  void goToStoreScene();
  void backToMenuScene();

  void update();
  void easeScrollView(float dx);
  engine::Vec2 withinStrip(engine::Vec2 offset) const;

  static inline ChapterScene* instance_ = nullptr;

  engine::Ref<engine::Layer> pages_;
  engine::Ref<engine::ScrollView> scrollView_;
  engine::Size pageSize_;
  engine::Vec2 touchStart_;
  int reachedStage_ = 1;
};

}  // namespace tank
