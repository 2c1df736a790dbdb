// The art that the levels of one folder share: terrain textures, props and how they are scattered.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/drawing/Drawings.h"
#include "tools/bake/levels/Atlas.h"
#include "tools/bake/text/Lines.h"

namespace bake::levels {

// The parts of a theme's terrain drawing. Each is drawn about an origin on the edge that it trims.
enum class Piece {
  kFill,
  kCrust,
  kSide,
  kUnder,
  kTop,
  kCorner,
  kLedge,
  kLedgeEnd,
  kPost,
  kVent,
  kChasm,
  kPit,
  kBog,
  kWall,
  kPillar,
  kCount,
};

struct Prop {
  Stamp stamp;
  int originColumn = 0;
  int rowsBelowOrigin = 0;
  bool mayMirror = false;
};

// One depth of scenery, strewn along the ground from left to right.
struct Scatter {
  enum class Footing {
    kLowest,  // on the lowest ground that it spans, the rest hidden by the terrain
    kLevel,   // only where the ground is level
    kBuried,  // inside the ground
  };

  std::string name;
  Footing footing = Footing::kLevel;
  std::optional<bool> indoors;  // only before back walls, or only away from them
  double haze = 0;
  int leastGap = 0;
  int mostGap = 0;
  std::vector<std::string> props;
};

class Theme {
 public:
  // Reads the job's source; see the job for whether that went well.
  explicit Theme(Job& job);

  const std::string& tileset() const { return tileset_; }
  int platformType() const { return platformType_; }
  const std::vector<Scatter>& scatters() const { return scatters_; }
  Atlas& atlas() { return atlas_; }

  // Pieces and props are drawn when they are first asked for, so a theme needs only those it uses.
  const Cutout& piece(Piece piece);
  const Prop& prop(const std::string& name, const Place& from);

 private:
  bool readLine(const Line& line);
  bool readScatter(const Line& line);
  double hazeOf(const std::string& prop) const;

  Job& job_;
  Drawings drawings_;
  Atlas atlas_;
  std::string tileset_;
  std::string terrainFile_;
  std::string propFile_;
  int platformType_ = 1;
  uint32_t hazeColour_ = 0;
  std::vector<Scatter> scatters_;
  std::array<std::optional<Cutout>, static_cast<size_t>(Piece::kCount)> pieces_;
  std::map<std::string, Prop> props_;
};

}  // namespace bake::levels
