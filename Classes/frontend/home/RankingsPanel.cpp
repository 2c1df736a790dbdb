/*
 * Shows one of four leaderboard lists and the field for the player's name. Choosing a tab records
 * it in tab_, blanks the rows and asks the service. The reply comes in through ShowRank(tab,
 * reply), which compares its tab with tab_ before drawing anything. The five top rows are rebuilt
 * for each list, while the player's own order and score are drawn straight on the list frame.
 */
#include "frontend/home/RankingsPanel.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "core/GameApp.h"
#include "core/Leaderboard.h"
#include "core/Sounds.h"

using namespace engine;

namespace {

constexpr Vec2 kTabsOrigin{54, 43};
constexpr TabLook kTabs[] = {
    {"tu7/paihangbang/gaofu.png", "tu7/paihangbang/gaofu2.png", {162, 356}},
    {"tu7/paihangbang/chengjiu.png", "tu7/paihangbang/chengjiu2.png", {286, 356}},
    {"tu7/paihangbang/jiangshi.png", "tu7/paihangbang/jiangshi2.png", {410, 356}},
    {"tu7/paihangbang/xingxing.png", "tu7/paihangbang/xingxing2.png", {534, 356}},
};

constexpr Digits kRankDigits{"tu7/paihangbang/paiming.png", {26, 30}};
// On the list frame the player's order and score sit beside the rows, which have the tags 1 to 5,
// so these two must stay clear of those.
constexpr int kOrderTag = 888;
constexpr int kScoreTag = 889;
constexpr int kMedalRanks = 3;
constexpr Rect kOwnNameBox{297, 61, 166, 25};
constexpr Size kNameSize{170, 32};
// Room for six of the widest characters, so that every accepted name shows whole.
constexpr float kOwnNameWidth = 165;
constexpr float kScoreWidth = 182;

// By the number of an order's digits, from 1; the last row is for every longer order.
struct OrderPlace {
  Vec2 inTopRow;
  Vec2 inOwnRow;
  float scale;
};

constexpr OrderPlace kOrderPlaces[] = {
    {{32, 15}, {40, 5}, 1},    {{18, 15}, {26, 5}, 1},     {{14, 16}, {22, 5}, 0.8f},
    {{12, 19}, {20, 8}, 0.7f}, {{16, 21}, {24, 10}, 0.5f}, {{32, 15}, {40, 5}, 1},
};
// Where an order must end, short of the name beside it.
constexpr float kTopRowOrderEnd = 90;
constexpr float kOwnRowOrderEnd = 100;

// Only ever shrinks: a label that already fits keeps its scale.
void ShrinkToFit(Node* label, float width) {
  label->setScale(std::min(label->scale().x, width / label->size().width));
}

enum class RowKind { kTop, kOwn };

// The number of digits picks the place and scale, then the label is squeezed to end before the
// name. Order 1234 has four digits and takes kOrderPlaces[3]: in a top row it starts at x 12 with
// scale 0.7 and may be 90 - 12 = 78 wide. Six digits or more share the last entry.
void ShowOrder(Node* row, int order, RowKind kind) {
  const bool ownRow = kind == RowKind::kOwn;
  const std::size_t digits = std::min(std::to_string(order).size(), std::size(kOrderPlaces));
  const OrderPlace& place = kOrderPlaces[digits - 1];
  const Vec2 position = ownRow ? place.inOwnRow : place.inTopRow;
  const float end = ownRow ? kOwnRowOrderEnd : kTopRowOrderEnd;
  ShrinkToFit(common::ShowNumber(row, order, kRankDigits, position, kOrderTag, 1, place.scale),
              end - position.x);
}

void ShowScore(Node* row, int score, Vec2 position) {
  ShrinkToFit(common::ShowNumber(row, score, kRankDigits, position, kScoreTag), kScoreWidth);
}

Label* MakeName(std::string_view name) {
  Label* label = Label::create({},
                               {.font = "Arial",
                                .size = 27,
                                .box = kNameSize,
                                .horizontal = Align::kStart,
                                .vertical = Align::kCentre},
                               {97, 15});
  label->setWidest(kNameSize.width);
  label->setText(name);
  label->setAnchor(kCorner);
  return label;
}

// Rows go down by 56 from y 272, so index 4 lies at 272 - 224 = 48.
Sprite* MakeRow(int index, const RankEntry& entry) {
  Sprite* row = Sprite::create("tu7/paihangbang/xiaokuang.png",
                               {12, static_cast<float>(272 - 56 * index)}, kCorner);
  // An empty row gets its frame alone.
  if (entry.order == 0) return row;
  if (entry.order <= kMedalRanks) {
    row->addChild(Sprite::create(fmt::format("tu7/paihangbang/{}.png", entry.order), {12, 27}));
  }
  ShowOrder(row, entry.order, RowKind::kTop);
  if (!entry.name.empty()) row->addChild(MakeName(entry.name));
  ShowScore(row, entry.score, {290, 16});
  return row;
}

}  // namespace

RankingsPanel::RankingsPanel()
    : listFrame_(Sprite::create("tu7/paihangbang/zhongkuang.png", {150, 40}, kCorner)),
      nameField_(TextField::create("Your Name", {.font = "Thonburi", .size = 27}, {107, 4})) {
  setPicture("tu7/help.png");
  addChild(Sprite::create("tu7/paihangbang/di.png", {115, 1}, kCorner), -1);
  addChild(listFrame_);
  nameField_->setAnchor(kCorner);
  nameField_->setWidest(kOwnNameWidth);
  listFrame_->addChild(nameField_);

  Menu* menu = Menu::create({}, kTabsOrigin);
  // Added in the order of the tab numbers, since ShowRank() gives Select() the same 0 to 3.
  tabs_.Add(menu, kTabs[0], [this] { OnRank1(); });
  tabs_.Add(menu, kTabs[1], [this] { OnRank2(); });
  tabs_.Add(menu, kTabs[2], [this] { OnRank3(); });
  tabs_.Add(menu, kTabs[3], [this] { OnRank4(); });
  addChild(menu);
}

void RankingsPanel::Close() {
  // With no tab chosen, Refresh() asks for nothing either.
  tab_ = kNoTab;
  nameField_->cancel();
}

void RankingsPanel::ShowRank(int tab) {
  if (tab == kNoTab) return;
  tab_ = tab;
  tabs_.Select(tab);
  GameApp::AudioPlayEffect(sounds::kPageTurn);
  // Blank rows replace the former list, so that its entries are not taken for this tab's while the
  // reply is on its way.
  ShowRank(RankList{});
  CHttpHandle::GetInstance()->GetData(tab);
}

bool RankingsPanel::ShowRank(int tab, std::string_view reply) {
  // A late reply for another tab is no error, so it is dropped with true.
  if (tab != tab_) return true;
  const std::optional<RankList> list = ParseRankList(reply);
  // An unreadable reply leaves the rows as they are.
  if (list) ShowRank(*list);
  return list.has_value();
}

void RankingsPanel::ShowRank(const RankList& list) {
  for (int index = 0; index < kTopRanks; ++index) {
    const int tag = index + 1;
    // The old row leaves before the new one takes over its tag.
    listFrame_->removeChildByTag(tag);
    listFrame_->addChild(MakeRow(index, list[index]), 0, tag);
  }
  ShowOrder(listFrame_, list.back().order, RowKind::kOwn);
  ShowScore(listFrame_, list.back().score, {300, 5});
}

void RankingsPanel::Touch(Vec2 point) {
  if (kOwnNameBox.contains(point)) nameField_->openKeyboard();
}
