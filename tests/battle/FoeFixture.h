// The battle fixture, with ways to watch what monsters do to the hero.
#pragma once

#include <gmock/gmock.h>

#include "tests/battle/BattleFixture.h"

struct Hit {
  int frame;  // Counted from 1.
  int damage;

  bool operator==(const Hit&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Hit& hit) {
    return out << hit.damage << " in frame " << hit.frame;
  }
};

MATCHER_P(Deals, damage, "") { return arg.damage == damage; }

class FoeFixture : public BattleFixture {
 protected:
  static FoeState& foes() { return game().foes; }

  // What the hero takes in the next frames. He is healed before each, and `before` may move him.
  std::vector<Hit> hitsIn(int frames, const std::function<void()>& before = {}) {
    std::vector<Hit> hits;
    for (int frame = 1; frame <= frames; ++frame) {
      game().vitals.health = kFullHealth;
      if (before) before();
      step();
      const int damage = kFullHealth - game().vitals.health;
      if (damage > 0) hits.push_back({frame, damage});
    }
    return hits;
  }

  // Like stepUntil, with a hero who cannot die of it.
  int endureUntil(const std::function<bool()>& condition, int limit = 3000) {
    return stepUntil(
        [&] {
          game().vitals.health = kFullHealth;
          return condition();
        },
        limit);
  }

  // For hitsIn: keeps the hero in the air at that height over the floor.
  static std::function<void()> hovering(float height) {
    return [height] {
      hero().y = kStanding + height;
      hero().vy = 0;
    };
  }

  static bool hurt(MonsterInfomation& monster, int damage, AttackKind kind = AttackKind::kShot) {
    return game().MonsterBeAttack(&monster, damage, kind);
  }

  static int countOnMap(std::string_view picturePrefix) {
    return std::ranges::count_if(game().playMap()->children(), [&](const engine::Node* node) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
      return sprite && sprite->picture().starts_with(picturePrefix);
    });
  }
};
