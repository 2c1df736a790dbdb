/*
 * Builds the help, settings and about pages once and shows one of them or none. The tabs go
 * through OpenPage, which records the page, marks its tab and leaves the visibility to ShowOnly.
 * page_ outlasts Close for settings and about, so Show can return to them.
 */
#include "frontend/home/MorePanel.h"

#include "core/GameApp.h"
#include "core/Sounds.h"

using namespace engine;

namespace {

constexpr TabLook kTabs[] = {
    {"tu7/help1.png", "tu7/help2.png", {228, 63}},
    {"tu7/shezhi.png", "tu7/shezhi2.png", {423, 63}},
    {"tu7/about1.png", "tu7/about2.png", {619, 63}},
};

// Room for six of the widest characters, so that every accepted name shows whole.
constexpr float kNameWidth = 220;

int SoundState() { return GameApp::s_VoiceOpen != 0 ? 1 : 0; }

}  // namespace

MorePanel::MorePanel() : help_(OpenLayout<ccbHelpLayer>()) {
  Sprite* housing = Sprite::create("tu7/about.png");
  tabs_.Add(housing, kTabs[kHelp], [this] { OnMoreHelp(); });
  tabs_.Add(housing, kTabs[kSettings], [this] { OnMoreSet(); });
  tabs_.Add(housing, kTabs[kAbout], [this] { OnMoreAbout(); });
  addChild(housing);

  help_->setPosition({-411, -251});
  // In the order of Page, since ShowOnly uses it as the index; the tabs are added in that order
  // for Select.
  pages_ = {help_.get(), MakeSettings(), Sprite::create("tu7/aboutinfo.jpg", {58, 45})};
  for (Node* page : pages_) addChild(page);
}

Sprite* MorePanel::MakeSettings() {
  nameField_ = TextField::create("Your Name", {.font = "Thonburi", .size = 36}, {253, 219});
  nameField_->setWidest(kNameWidth);
  soundToggle_ =
      MenuToggle::create({{"tu7/guan.png", "tu7/guan.png"}, {"tu7/kai.png", "tu7/kai.png"}},
                         [this](MenuItem*) { OnSetVoice(); }, {238, 10});
  soundToggle_->setSelectedIndex(SoundState());
  MenuItem* rename = MenuItem::create("tu7/xiugai.png", "tu7/xiugai2.png",
                                      [this](MenuItem*) { InputName(); }, {142, 170});

  Sprite* page = Sprite::create("tu7/ying.png", {50, -46});
  page->addChild(Sprite::create("tu7/settings-heading.png", {192, 300}));
  page->addChild(Menu::create({soundToggle_.get(), rename}, {50, 50}));
  page->addChild(nameField_);
  return page;
}

void MorePanel::Close() {
  // Help is forgotten on closing, so the next Show finds page_ empty and starts from the topics.
  if (page_ == kHelp) {
    help_->HelpMarkShow();
    page_.reset();
  }
  ShowOnly(std::nullopt);
}

void MorePanel::OnMoreHelp() {
  if (page_ != kHelp || help_->HasOpenPage()) help_->ShowTopics();
  OpenPage(kHelp);
}

void MorePanel::OpenPage(Page page) {
  if (page != kHelp) help_->HelpMarkShow();
  page_ = page;
  tabs_.Select(page);
  ShowOnly(page);
}

void MorePanel::ShowOnly(std::optional<Page> shown) {
  // Ends any typing first, so that the name field is not left active on a hidden page. With no
  // page given, all three are hidden.
  nameField_->cancel();
  for (Page page : {kHelp, kSettings, kAbout}) {
    pages_[page]->setVisible(page == shown);
    GameApp::AudioPlayEffect(sounds::kPageTurn);
  }
}

void MorePanel::OnSetVoice() {
  GameApp::AudioSwitch();
  GameApp::SaveStatus();
  // Set from the stored state after the switch, so the picture follows the sound itself and not
  // the number of presses.
  soundToggle_->setSelectedIndex(SoundState());
  if (GameApp::s_VoiceOpen) {
    GameApp::AudioPlayBgm(sounds::kHomeMusic);
  } else {
    GameApp::AudioStopBgm();
  }
}
