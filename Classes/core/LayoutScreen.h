// The base of every screen and overlay that is read from a layout file, and the way to open one:
//
//   class ccbPauseMenu : public LayoutScreen {
//    public:
//     static constexpr LayoutFile kLayout{"7.ccbi", "ccbPauseMenu"};
//     explicit ccbPauseMenu(CGameControler* game) : game_(game) {
//       BindButton("On1", &ccbPauseMenu::OnResume);
//       BindCallback("over", &ccbPauseMenu::Over);
//     }
//     void onNodeLoaded(engine::Node*) override { Part(kBoardTag)->addChild(...); }
//   };
//
//   addChild(OpenLayout<ccbPauseMenu>(this));
//   scene->addChild(FitToWindow(OpenLayout<ccbChoseHero>()));
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/DesignSpace.h"
#include "engine/layout/LayoutReader.h"

struct LayoutFile {
  std::string_view file;
  std::string_view className;
};

constexpr std::string_view kDefaultTimeline = "Default Timeline";

class LayoutScreen : public engine::Layer, public engine::LayoutListener {
 public:
  void setAnimationManager(engine::AnimationManager* manager) { manager_ = manager; }

  // Not before the screen has been opened, so not from onNodeLoaded.
  void Play(std::string_view timeline = kDefaultTimeline);
  // Empty once the timeline has ended.
  std::string_view Playing() const;

  // The child with that tag. Where the layout lacks it, that is reported and an empty one is added.
  engine::Node* Part(int tag);

  engine::MenuItem::Handler onResolveCCBCCMenuItemSelector(engine::Node* target,
                                                           std::string_view name) final;
  std::function<void()> onResolveCCBCCCallFuncSelector(engine::Node* target,
                                                       std::string_view name) final;
  void onNodeLoaded(engine::Node* /*node*/) override {}

 protected:
  // For constructors: what the layout's buttons and timeline callbacks do.
  void BindButton(std::string name, std::function<void()> action);
  void BindCallback(std::string name, std::function<void()> action);

  template <class Screen>
  void BindButton(std::string name, void (Screen::*method)()) {
    BindButton(std::move(name), std::bind_front(method, static_cast<Screen*>(this)));
  }
  template <class Screen>
  void BindCallback(std::string name, void (Screen::*method)()) {
    BindCallback(std::move(name), std::bind_front(method, static_cast<Screen*>(this)));
  }

 private:
  template <class Screen>
  friend class ScreenLoader;
  using Actions = std::map<std::string, std::function<void()>, std::less<>>;

  std::function<void()> Find(const Actions& actions, Node* target, std::string_view name) const;

  std::string_view file_;
  Actions buttons_;
  Actions callbacks_;
  engine::Ref<engine::AnimationManager> manager_;
};

// Hands the reader the screen that is to be its layout's root.
template <class Screen>
class ScreenLoader : public engine::LayoutLoader {
 public:
  explicit ScreenLoader(Screen* screen) : screen_(screen) {
    static_cast<LayoutScreen*>(screen)->file_ = Screen::kLayout.file;
  }
  engine::Node* createCCNode() override { return screen_; }

 private:
  engine::Ref<Screen> screen_;
};

// Constructs the screen from the arguments and reads its layout into it. Never null. The screen is
// anchored and placed at (0, 0), and not scaled.
template <class Screen, class... Arguments>
Screen* OpenLayout(Arguments&&... arguments) {
  Screen* screen = engine::Make<Screen>(std::forward<Arguments>(arguments)...);
  engine::LayoutReader reader;
  reader.registerLoader(std::string(Screen::kLayout.className),
                        engine::Make<ScreenLoader<Screen>>(screen));
  reader.read(Screen::kLayout.file);
  screen->LayoutScreen::setAnimationManager(reader.animationManager());
  screen->setAnchor(engine::kCorner);
  screen->setPosition({});
  return screen;
}
