// A spray of small pictures, described by a property list.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

// Particles fly in the parent's space: moving the system leaves them behind as a trail.
class ParticleSystem : public Node {
 public:
  static ParticleSystem* create(std::string_view file, Vec2 position = {});
  explicit ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe);

  int particleCount() const { return static_cast<int>(particles_.size()); }

 protected:
  void draw(DrawList& list, const Affine& toWorld) override;

 private:
  struct Particle {
    Vec2 source;  // Where the system stood when it let the particle go.
    Vec2 offset;
    Vec2 velocity;
    float rotation;
    float spin;
    float startSize;
    float endSize;
    float age;
    float life;
  };

  void update(float seconds);
  void emit();

  std::shared_ptr<const ParticleRecipe> recipe_;
  std::vector<Particle> particles_;
  float age_ = 0;
  float owed_ = 0;
};

}  // namespace engine
