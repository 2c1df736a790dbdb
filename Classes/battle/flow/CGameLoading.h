// The loading screen of a battle: builds it step by step behind the loading panel.
#pragma once

#include "engine/scene/Layer.h"

class CGameControler;
class ccbGameLoadingMenu;

class CGameLoading : public engine::Layer {
 public:
  // Adds the loading screen to the scene, which is to hold the battle.
  static CGameLoading* GetGameLoadingLayer(engine::Scene* scene, int level, int difficulty);
  CGameLoading(engine::Scene* scene, int level, int difficulty);

 private:
  void Movie1();
  void Loading1();
  void Loading2();
  void LoadingOver();
  void Start();

  engine::Scene* scene_;  // The parent.
  int level_;
  int difficulty_;
  engine::Ref<ccbGameLoadingMenu> panel_;
  engine::Ref<CGameControler> game_;
};
