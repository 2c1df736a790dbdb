// The element <figure>, which draws a posed figure within any other drawing.
#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/drawing/Element.h"
#include "tools/bake/drawing/Library.h"
#include "tools/bake/figures/Pose.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

// For a bare BONE the value is the bone's own name, which "hide" and "only" ignore.
struct BoneSetting {
  size_t bone;
  std::string value;
};

// A list of BONE or BONE=VALUE.
std::vector<BoneSetting> ReadSettings(Easel& easel, const Rig& rig, std::string_view attribute) {
  std::vector<BoneSetting> settings;
  for (const Word& word : SplitWords(easel.text(attribute)).value_or(std::vector<Word>())) {
    const std::string& name = word.key.empty() ? word.text : word.key;
    if (const std::optional<size_t> bone = rig.findBone(name)) {
      settings.push_back({*bone, word.text});
    } else {
      // Reported and left out, so callers can use each index without a check.
      easel.fail(fmt::format("the figure has no bone \"{}\"", name));
    }
  }
  return settings;
}

// Works on the finished pose, so the settings win over the motion. A "show" replaces the display,
// while a "turn" is added to the motion's rotation. After a bad value, 0 stands in, which keeps
// the display index valid.
void Adjust(Easel& easel, const Rig& rig, Pose& pose) {
  for (const auto& [bone, name] : ReadSettings(easel, rig, "show")) {
    const std::optional<size_t> look = rig.bones[bone].findLook(name);
    if (!look) easel.fail(fmt::format("{} has no display \"{}\"", rig.bones[bone].name, name));
    pose[bone].display = static_cast<double>(look.value_or(0));
  }
  for (const auto& [bone, degrees] : ReadSettings(easel, rig, "turn")) {
    const std::optional<double> turn = ToNumber(degrees);
    if (!turn) easel.fail(fmt::format("the turn \"{}\" is no number", degrees));
    pose[bone].rotation += turn.value_or(0);
  }
  // Hides the bones below it too, as PlaceLooks hands opacity down from parent to child.
  for (const BoneSetting& hidden : ReadSettings(easel, rig, "hide")) pose[hidden.bone].visible = 0;
}

void DrawFigure(Easel& easel) {
  Library& library = easel.library();
  const std::string path = library.job().locate(easel.text("src"), easel.place().file);
  const std::optional<Figure> figure = ReadFigure(library, path, easel.place());
  if (!figure) return easel.fail("the figure cannot be drawn");
  const std::string motionName = easel.text("motion");
  const Motion* motion = figure->findMotion(motionName);
  // A missing motion attribute is no mistake: the motion stays null and PoseAt gives the rest
  // pose.
  if (!motion && !motionName.empty()) return easel.fail("unknown motion \"" + motionName + '"');

  Pose pose = PoseAt(figure->rig, motion, easel.number("at", 0));
  Adjust(easel, figure->rig, pose);
  const std::vector<BoneSetting> only = ReadSettings(easel, figure->rig, "only");
  for (const auto& [bone, look, m, opacity] : PlaceLooks(*figure, pose)) {
    // Filtered after placing, so that a chosen bone still follows parents that are not drawn. Its
    // children are drawn only if they are listed as well.
    if (!only.empty() && !std::ranges::count(only, bone, &BoneSetting::bone)) continue;
    // SVG takes the matrix column by column, so yx comes before xy.
    easel.add(fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})" opacity="{}">)svg", m.xx,
                          m.yx, m.xy, m.yy, m.x0, m.y0, opacity));
    // The parameters carry the name of this look, which tells the group's drawing which display is
    // chosen.
    easel.draw(figure->rig.bones[bone].group, figure->parametersFor(*look));
    easel.add("</g>");
  }
}

const Element kFigure("figure", DrawFigure);

}  // namespace
}  // namespace bake
