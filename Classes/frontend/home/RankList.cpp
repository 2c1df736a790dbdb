/*
 * Parses a reply to JSON, takes the list from its root object and checks each entry by itself, so
 * that a bad entry empties only its own row.
 */
#include "frontend/home/RankList.h"

#include <json/json.h>

#include <algorithm>
#include <memory>

#include "engine/base/Text.h"

namespace {

constexpr int kDeepestNesting = 32;
// More than a row can show.
constexpr std::size_t kLongestName = 32;

Json::Value ParseJson(std::string_view text) {
  Json::CharReaderBuilder builder;
  builder["stackLimit"] = kDeepestNesting;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  try {
    if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return root;
  } catch (const Json::Exception&) {
    // Nested too deeply: no better than any other malformed reply.
  }
  // A fresh null value rather than `root`, which a failed parse may have filled in part.
  // ParseRankList() then finds no object.
  return {};
}

bool IsCount(const Json::Value& value) { return value.isInt() && value.asInt() >= 0; }

bool IsPrintable(char32_t character) { return character >= U' ' && character != U'\uFFFD'; }

RankEntry ReadEntry(const Json::Value& entry) {
  if (!entry.isObject()) return {};
  const Json::Value& order = entry["order"];
  const Json::Value name = entry.get("playerNameString", "");
  const Json::Value score = entry.get("score", 0);
  // A name or score that is left out gets its default, but a missing order is null and fails here.
  if (!IsCount(order) || !IsCount(score) || !(name.isString() || name.isNull())) return {};

  const std::u32string characters = engine::DecodeUtf8(name.asString());
  if (!std::ranges::all_of(characters, IsPrintable)) return {};
  return {order.asInt(), engine::EncodeUtf8(characters.substr(0, kLongestName)), score.asInt()};
}

}  // namespace

std::optional<RankList> ParseRankList(std::string_view reply) {
  const Json::Value root = ParseJson(reply);
  if (!root.isObject()) return std::nullopt;
  const Json::Value& entries = root["gameChartsSingleVos"];
  if (!entries.isArray()) return std::nullopt;
  RankList list;
  // Indexing a const array past its end yields null, so with three entries list[3] to list[5] stay
  // empty.
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) list[i] = ReadEntry(entries[i]);
  return list;
}
