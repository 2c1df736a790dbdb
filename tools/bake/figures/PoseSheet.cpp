// The command `bake poses`: a figure's animations as rows of poses, for looking at them.
#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/figures/Pose.h"
#include "tools/bake/image/ContactSheet.h"
#include "tools/bake/pipeline/Command.h"
#include "tools/bake/pipeline/StagedJob.h"

namespace bake {
namespace {

constexpr int kPosesInRow = 8;
constexpr double kGap = 3;
constexpr double kGroundOpacity = 0.35;

// Cuts out each look once, and lays the pictures out as the game does.
class Puppet {
 public:
  // The cutouts are keyed by the address of each look, so the figure must outlive the puppet and
  // its looks must not move. PlaceLooks answers with these same addresses.
  Puppet(Drawings& drawings, const Figure& figure, double zoom) : figure_(figure), zoom_(zoom) {
    for (const RigBone& bone : figure.rig.bones) {
      for (const Look& look : bone.looks) {
        cutouts_[&look] = drawings.cutOut(bone.group, sharpness(), figure.parametersFor(look));
      }
    }
  }

  // Records all poses first and makes the image afterwards, because the size is known only once
  // everything is drawn.
  Image row(const Motion& motion) const {
    const Surface poses(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                        cairo_surface_destroy);
    const Canvas recorder(cairo_create(poses.get()), cairo_destroy);
    cairo_scale(recorder.get(), zoom_, zoom_);
    // The end of a loop looks like its start, so a loop is sampled at 0, 12.5 and so on to 87.5.
    // Any other motion is divided by 7 and shows its last pose, at 100.
    const int steps = motion.loop ? kPosesInRow : kPosesInRow - 1;
    double left = 0;
    for (int i = 0; i < kPosesInRow; ++i) {
      const Pose pose = PoseAt(figure_.rig, &motion, kWholeMotion * i / steps);
      left = draw(recorder.get(), PlaceLooks(figure_, pose), left) + kGap;
    }
    // A thin line at y = 0 of the figure, under all the poses, shows where the ground is.
    cairo_set_source_rgba(recorder.get(), 0, 0, 0, kGroundOpacity);
    cairo_rectangle(recorder.get(), 0, 0, left, 1);
    cairo_fill(recorder.get());

    Box ink;
    cairo_recording_surface_ink_extents(poses.get(), &ink.x, &ink.y, &ink.width, &ink.height);
    Image image(static_cast<int>(ink.width), static_cast<int>(ink.height));
    const Canvas canvas = image.canvas();
    // The ink may begin left of or above the origin, so the recording is shifted until its ink
    // starts at the image's corner.
    cairo_set_source_surface(canvas.get(), poses.get(), -ink.x, -ink.y);
    cairo_paint(canvas.get());
    return image;
  }

 private:
  using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

  // Pixels for each unit of the drawing. PlaceLooks shrinks or enlarges by the figure's scale, so
  // the cutouts need only that share of the zoom, and never less than kDensity of it.
  double sharpness() const { return std::max<double>(zoom_, kDensity) * figure_.scale; }

  // Starts from 0, so the figure's origin always lies within the span, even if all the looks are
  // to one side of it. All four corners count, since a turned box can reach furthest with any of
  // them.
  std::pair<double, double> span(const std::vector<PlacedLook>& looks) const {
    double left = 0, right = 0;
    for (const PlacedLook& placed : looks) {
      const Box& box = cutouts_.at(placed.look).box;
      for (const int corner : {0, 1, 2, 3}) {
        double x = box.x + corner % 2 * box.width, y = box.y + corner / 2 * box.height;
        cairo_matrix_transform_point(&placed.matrix, &x, &y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return {left, right};
  }

  // Answers where the pose ends on the right.
  double draw(cairo_t* canvas, const std::vector<PlacedLook>& looks, double from) const {
    // With from = 10 and a span of -4 to 6, the origin lands at 14, the pose fills 10 to 20, and
    // 20 is the answer.
    const auto [left, right] = span(looks);
    for (const PlacedLook& placed : looks) {
      const Cutout& cutout = cutouts_.at(placed.look);
      cairo_save(canvas);
      cairo_translate(canvas, from - left, 0);
      cairo_transform(canvas, &placed.matrix);
      cairo_translate(canvas, cutout.box.x, cutout.box.y);
      // Brings the cutout's pixels back to units of the drawing, in which the box and the matrix
      // are measured.
      cairo_scale(canvas, 1 / sharpness(), 1 / sharpness());
      cutout.image.paintOn(canvas, 0, 0, placed.opacity);
      cairo_restore(canvas);
    }
    return from + right - left;
  }

  const Figure& figure_;
  double zoom_;
  std::map<const Look*, Cutout> cutouts_;
};

std::vector<Exhibit> Rows(Job& job, std::vector<std::string> names, double zoom) {
  Drawings drawings(job);
  const std::optional<Figure> figure = ReadFigure(drawings.library(), job.source());
  if (!figure) return {};
  const bool all = names.empty();
  // Without names, each animation that has a motion is shown by its number; unused numbers have no
  // name and are passed over.
  for (size_t i = 0; all && i < figure->animations.size(); ++i) {
    if (!figure->animations[i].name.empty()) names.push_back(std::to_string(i));
  }
  const Puppet puppet(drawings, *figure, zoom);
  std::vector<Exhibit> rows;
  for (const std::string& name : names) {
    const Motion* motion = figure->findMotion(name);
    if (!motion) job.fail({job.source()}, "unknown motion \"" + name + '"');
    // Must come before the next line, which reads through the motion.
    if (job.failed()) return {};
    rows.push_back({fmt::format("{}: {}", name, motion->name), puppet.row(*motion)});
  }
  return rows;
}

int ShowPoses(const CommandLine& line) {
  SourceTree sources(line.sources);
  Workers workers(1);
  StagedJob job(line.arguments.front(), {sources, workers}, {});
  const std::vector<Exhibit> rows =
      Rows(job, {line.arguments.begin() + 1, line.arguments.end()}, line.zoom);
  // Nothing is written after a failure, so an earlier sheet stays as it was.
  if (!job.failed() && !WriteFile(line.output, EncodePng(ContactSheet(rows)))) {
    job.fail({line.output}, "cannot be written");
  }
  for (const std::string& error : job.errors()) fmt::print(stderr, "{}\n", error);
  return job.failed() ? 1 : 0;
}

const Command kPoses("poses", "Draws a figure's animations: figures/NAME.figure [MOTION...]",
                     ShowPoses);

}  // namespace
}  // namespace bake
