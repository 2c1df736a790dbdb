// A layout being read: its nodes so far, and the values that they and their timelines share.
#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/text/Branches.h"

namespace bake {

struct LayoutNode {
  const Json::Value* json;
  std::vector<std::string> family;  // its own id and those of all below it
};

struct Layout {
  Job& job;
  std::string folder;  // of pictures
  std::map<std::string, LayoutNode> nodes;

  // The value of a node's property in its baked form; null if it failed the job.
  Json::Value value(std::string_view property, const std::string& text, const Place& place) const;
};

// `timeline NAME SECONDS [next=NAME]` with its tracks.
Json::Value ReadTimeline(const Layout& layout, const Branch& branch);

Json::Value JsonNumber(double number);
Json::Value JsonPair(double first, double second);

}  // namespace bake
