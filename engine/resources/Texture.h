// Pictures, and the cache that shares them by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture's pixels are decoded only when a screen wants them, so running without one is cheap.
class Texture : public Object {
 public:
  // Never null: a missing or malformed picture is reported and comes back empty.
  static Texture* load(std::string_view name);
  // Takes over the surface, whose pixels are `density` to the unit.
  static Texture* fromSurface(SDL_Surface* surface, float density);
  // Lets go of every picture that nothing else holds.
  static void purgeCache();

  Texture(std::string name, std::string file, Size size);
  ~Texture() override;

  const std::string& name() const { return name_; }
  Size size() const { return size_; }

  // For the screen: the uploaded pixels (null when there are none), one more cached picture
  // uploaded ahead of its use (false when none waits), and the end of the renderer.
  SDL_Texture* upload(SDL_Renderer* renderer);
  static bool uploadNextWaiting(SDL_Renderer* renderer);
  static void forgetUploads();

 private:
  std::string name_;
  std::string file_;
  Size size_;
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* uploaded_ = nullptr;
  int uploadEra_ = 0;
};

}  // namespace engine
