// The intro comic. Where it leads depends on how far a new player has come.
#pragma once

#include "core/LayoutScreen.h"

class ccbComicLayer : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"17.ccbi", "ccbComicLayer"};

  ccbComicLayer();

  // Only a player who has seen it before can skip it.
  void Skip();
  // A new player who asked for the tutorial goes there instead.
  void SkipToTutorial();

 private:
  void Next();
  void Over();
  void StartGuide();

  bool m_bCanPress = false;
};

// Hears the tap that skips the comic.
class ComicLayer : public engine::Layer {
 public:
  static engine::Scene* CreateScene();

  explicit ComicLayer(ccbComicLayer* comic);
  void ccTouchesBegan(engine::Touches touches) override;

 private:
  void Start();

  engine::Ref<ccbComicLayer> comic_;
};
