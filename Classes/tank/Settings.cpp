/*
 * Builds the store keys that carry a stage or chapter number, such as starOfStage3 for stage 3,
 * and bounds the equipment levels read back.
 */
#include "tank/Settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace tank::saved {

Setting<int> StarsOfStage(int stage) { return {fmt::format("starOfStage{}", stage)}; }

Setting<int> PresentReceived(int stage) { return {fmt::format("presentReceived{}", stage)}; }

Setting<bool> CloudFaded(int chapter) {
  return {fmt::format("isChapter{}PlayedCloudFade", chapter)};
}

int LevelOf(const Setting<int>& equipment) { return std::clamp(equipment.get(), 0, kTopLevel); }

}  // namespace tank::saved
