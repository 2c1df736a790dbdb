// The kind of source ".figure": sheets of body parts, and armature files.
#include <json/writer.h>

#include <algorithm>

#include "tools/bake/figures/ArmatureFile.h"
#include "tools/bake/image/Sheet.h"

namespace bake {
namespace {

constexpr int kFigureVersion = 1;
// Digits after the point, as "precisionType" below says: 0.12345 is written as 0.123.
constexpr int kDecimals = 3;

Frame CutFrame(Drawings& drawings, const Figure& figure, const RigBone& bone, const Look& look) {
  Cutout cutout = drawings.cutOut(bone.group, kDensity * figure.scale, figure.parametersFor(look));
  const Box& box = cutout.box;
  // The pivot as a share of the box, with y counted from the bottom. A box at y=10 with a height
  // of 40 and a pivot at 20 give (50 - 20) / 40 = 0.75.
  const Anchor pivot{(bone.pivotX - box.x) / box.width,
                     (box.y + box.height - bone.pivotY) / box.height};
  return {FrameName(figure, bone, look), std::move(cutout.image), pivot};
}

void WriteSheets(Job& job, Drawings& drawings, const Figure& figure) {
  // Collected over all bones first, because a sheet is written once, with all its frames.
  std::map<std::string, std::vector<Frame>> sheets;
  for (const RigBone& bone : figure.rig.bones) {
    for (const Look& look : bone.looks) {
      const std::string& sheet = look.sheet.empty() ? figure.sheets.front() : look.sheet;
      if (!std::ranges::count(figure.sheets, sheet)) {
        job.fail({job.source()}, "the drawing uses a sheet that is not named here: " + sheet);
      }
      sheets[sheet].push_back(CutFrame(drawings, figure, bone, look));
    }
  }
  for (const std::string& sheet : figure.sheets) {
    if (!sheets.contains(sheet)) job.fail({job.source()}, "no frame is put on the sheet " + sheet);
    // Asked before each sheet, so a wrong sheet name or a failed drawing above stops the writing.
    if (job.failed()) return;
    WriteSheet(job, sheet + ".plist", sheet + ".png", sheets[sheet]);
  }
}

void WriteArmatures(Job& job, const Figure& figure) {
  Json::StreamWriterBuilder style;
  style["indentation"] = "";
  style["precision"] = kDecimals;
  style["precisionType"] = "decimal";
  for (const ArmatureOutput& output : figure.armatures) {
    Json::Value file;
    // Each output is a file of its own, with a list of just one armature.
    file["armatures"].append(DescribeArmature(figure, output));
    job.write(output.file, Json::writeString(style, file));
  }
}

void BakeFigure(Job& job) {
  // Declared before the figure and so destroyed after it: the bones' groups hold pugixml nodes,
  // which do not own their document.
  Drawings drawings(job);
  const std::optional<Figure> figure = ReadFigure(drawings.library(), job.source());
  if (!figure) return;
  // Everything below relies on a first sheet, as do the names that FrameName makes up.
  if (figure->sheets.empty()) {
    // Without any output, it is a figure that is only ever posed in pictures.
    if (!figure->armatures.empty()) job.fail({job.source()}, "an armature needs a sheet");
    return;
  }
  WriteSheets(job, drawings, *figure);
  WriteArmatures(job, *figure);
}

// The sum changes when either version is raised, so a change in how drawings are made counts for
// figures too.
const SourceKind kFigures(".figure", kFigureVersion + kDrawingVersion, BakeFigure);

}  // namespace
}  // namespace bake
