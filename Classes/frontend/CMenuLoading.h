// Builds the menus in timed steps behind the loading panel, then opens the one that was asked for.
#pragma once

#include "engine/scene/Layer.h"

class ccbGameLoadingMenu;

class CMenuLoading : public engine::Layer {
 public:
  // The scene has a child with this tag for as long as the panel shows.
  static constexpr int kPanelTag = 4;

  static CMenuLoading* GetMenuLoadingLayer(engine::Scene* scene, int chapter, int difficulty,
                                           bool shop);

  CMenuLoading(engine::Scene* scene, int chapter, int difficulty, bool shop);

 private:
  void Loading();
  void Loading1();
  void LoadingOver();
  void Start();

  engine::Weak<engine::Scene> scene_;
  int chapter_;
  int difficulty_;
  bool shop_;
  engine::Ref<ccbGameLoadingMenu> panel_;
};
