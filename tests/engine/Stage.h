// An empty scene in a small window, over a content pack that the test writes itself.
#pragma once

#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/base/Report.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "tests/support/ScratchFolder.h"
#include "tools/playtest/Session.h"

namespace engine {

// The unary plus turns a channel into an int, so a byte prints as a number and not as a character.
inline void PrintTo(Color c, std::ostream* out) { *out << +c.r << '/' << +c.g << '/' << +c.b; }
inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P(IsAbout, color, "") {
  // The tolerance is for the three channels together: differences of 2, 2 and 3 pass with a sum of
  // 7, while 10 in one channel fails.
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 9;
}
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2{float(x), float(y)}) < 0.01f; }

class Stage : public testing::Test {
 protected:
  static constexpr Size kWindow{200, 100};

  Stage() {
    std::filesystem::create_directory_symlink(ROTFALL_CONTENT_DIR "/fonts", pack / "fonts");
    writePicture("red.png", 20, 20, {kRed});
    writePicture("green.png", 20, 20, {kGreen});
    writePicture("stripes.png", 60, 20, {kRed, kGreen, kBlue});
    // The replacement takes effect with the step that follows, so a test starts with its scene
    // already running.
    Director::get().replaceScene(scene);
    session.step();
  }

  // Upright stripes of equal width.
  void writePicture(const std::string& name, int width, int height, std::vector<Color> stripes) {
    Image image(width, height);
    // A column maps to a stripe by whole-number division. With 3 stripes in 60 columns, column 19
    // gives 57 / 60 = 0 and column 20 gives 60 / 60 = 1.
    for (int i = 0; i < width * height; ++i)
      image.data()[i] = stripes[i % width * stripes.size() / width];
    ASSERT_TRUE(image.savePng(pack / name));
  }

  void writePlist(const std::string& name, const std::string& body) {
    pack.write(name, "<?xml version='1.0'?><plist>" + body + "</plist>");
  }

  template <class T>
  T* add(T* node, int z = 0) {
    scene->addChild(node, z);
    return node;
  }

  // Captures the window anew at each call, so it shows changes made just before. The y coordinate
  // counts upward from the bottom.
  Color pixel(int x, int y) { return session.capture().at(x, y); }

  // These three depend on their order: the session is given the folder's path, and the scene is
  // created once the session exists. They are destroyed in reverse.
  support::ScratchFolder pack;
  playtest::Session session{{.frame = kWindow, .contentDirectory = pack.path()}};
  Ref<Scene> scene = Scene::create();
};

}  // namespace engine
