/*
 * Reads a spray's recipe from a property list and simulates it. Each step ages and moves the
 * living particles, drops the expired ones, then emits new ones from a running debt that keeps
 * fractions between steps. Drawing blends size and colour by the share of life that has passed,
 * and undoes the system's own movement so that particles stay where they were released.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <random>

#include "engine/base/Report.h"
#include "engine/base/Text.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Value.h"

namespace engine {

// A Vec2 that is not a place holds a mean and a spread to either side of it.
struct ParticleRecipe {
  using Rgba = std::array<float, 4>;

  SpriteFrame frame;
  int count = 0;
  // Seconds of emission; 0 releases all particles in one burst, and a negative value never stops.
  float duration = 0;
  bool additive = false;
  Vec2 gravity, area;
  Vec2 life, angle, speed, rotation, spin, startSize, endSize;
  Rgba startColor{}, endColor{};
};

namespace {

constexpr int kMostParticles = 2000;
// Keeps both the emission rate and the share of life in draw from dividing by zero.
constexpr float kShortestLife = 0.01f;

// Not the games' generator: what is only decoration must not change what happens.
std::minstd_rand sparkle;

// A mean of 10 with a spread of 3 gives values from 7 to 13, evenly distributed.
float Vary(Vec2 meanAndSpread) {
  return meanAndSpread.x + meanAndSpread.y * std::uniform_real_distribution(-1.f, 1.f)(sparkle);
}

ParticleRecipe::Rgba ReadColor(const Value& value) {
  // Numbers that are missing stay 1, so a colour of three numbers is opaque. The clamp keeps the
  // blended channels within a byte when drawn.
  ParticleRecipe::Rgba color{1, 1, 1, 1};
  const std::vector<float> numbers = ToNumbers(value.asString());
  for (std::size_t i = 0; i < std::min(numbers.size(), color.size()); ++i) {
    color[i] = std::clamp(numbers[i], 0.f, 1.f);
  }
  return color;
}

ParticleRecipe ReadRecipe(std::string_view file) {
  const Value list = ReadPropertyList(file);
  if (!list["picture"].exists()) {
    if (list.exists()) ReportContent(file, "names no picture");
    // An empty recipe has a count of 0, so the system emits nothing.
    return {};
  }
  return {.frame = SpriteFrame::of(list["picture"].asString()),
          .count = std::clamp(list["count"].asInt(), 0, kMostParticles),
          .duration = list["duration"].asFloat(),
          .additive = list["additive"].asInt() != 0,
          .gravity = list["gravity"].asPoint(),
          .area = list["area"].asPoint(),
          .life = list["life"].asPoint(),
          .angle = list["angle"].asPoint(),
          .speed = list["speed"].asPoint(),
          .rotation = list["rotation"].asPoint(),
          .spin = list["spin"].asPoint(),
          .startSize = list["startSize"].asPoint(),
          .endSize = list["endSize"].asPoint(),
          .startColor = ReadColor(list["startColor"]),
          .endColor = ReadColor(list["endColor"])};
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view file, Vec2 position) {
  auto* system = Make<ParticleSystem>(std::make_shared<const ParticleRecipe>(ReadRecipe(file)));
  system->setPosition(position);
  return system;
}

// A burst owes its whole count from the start, and the first update pays it. recipe_ is declared
// before owed_ and so is ready when owed_ reads it.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe)
    : recipe_(std::move(recipe)), owed_(recipe_->duration == 0 ? recipe_->count : 0) {
  schedule(&ParticleSystem::update);
}

void ParticleSystem::update(float seconds) {
  const ParticleRecipe& recipe = *recipe_;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += recipe.gravity * seconds;
    particle.offset += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  // At the rate that keeps `count` of them alive.
  if (recipe.duration < 0 || age_ < recipe.duration) {
    // 100 particles with a mean life of 2 seconds make 50 a second, so a step of 0.02 seconds owes
    // one.
    owed_ += recipe.count * seconds / std::max(recipe.life.x, kShortestLife);
  }
  age_ += seconds;
  for (; owed_ >= 1; --owed_) {
    // The debt shrinks even when there is no room, so a full system does not save up a burst for
    // later.
    if (particleCount() < recipe.count) emit();
  }
}

void ParticleSystem::emit() {
  const ParticleRecipe& recipe = *recipe_;
  const float angle = Radians(Vary(recipe.angle));
  particles_.push_back({.source = position(),
                        .offset = {Vary({0, recipe.area.x / 2}), Vary({0, recipe.area.y / 2})},
                        .velocity = Vec2{std::cos(angle), std::sin(angle)} * Vary(recipe.speed),
                        .rotation = Vary(recipe.rotation),
                        .spin = Vary(recipe.spin),
                        .startSize = std::max(Vary(recipe.startSize), 0.f),
                        .endSize = std::max(Vary(recipe.endSize), 0.f),
                        .age = 0,
                        .life = std::max(Vary(recipe.life), kShortestLife)});
}

void ParticleSystem::draw(DrawList& list, const Affine& toWorld) {
  const ParticleRecipe& recipe = *recipe_;
  if (recipe.frame.rect.width == 0) return;
  const Affine fromParent = toParent().inverse();
  // A particle's size is its width.
  const Rect box = Rect::around({}, {1, recipe.frame.rect.height / recipe.frame.rect.width});
  for (const Particle& particle : particles_) {
    // Stays below 1, since update erases a particle as soon as its age reaches its life.
    const float share = particle.age / particle.life;
    const auto channel = [&](int i) {
      return static_cast<std::uint8_t>(255 *
                                       std::lerp(recipe.startColor[i], recipe.endColor[i], share));
    };
    const float size = std::lerp(particle.startSize, particle.endSize, share);
    // The source is in the parent's space. If the system has moved 10 to the right, the inverse
    // gives a point 10 to the left, and the particle stays put. The offset is in the system's own
    // axes, so turning or scaling the system also turns or scales the spray.
    const Vec2 centre = fromParent(particle.source) + particle.offset;
    list.addQuad(recipe.frame.texture, recipe.frame.rect, box,
                 toWorld * Affine::place(centre, particle.rotation, {size, size}),
                 Paint::of({channel(0), channel(1), channel(2)}, channel(3), recipe.additive));
  }
}

}  // namespace engine
