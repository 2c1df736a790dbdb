/*
 * Reads a content file, parses it as XML or JSON and passes its root to the caller's function.
 * Faults of the parser and of that function both end in Accept(), which reports them; a file that
 * cannot be read returns false before that, since ReadContent() has reported it.
 */
#include "engine/resources/Documents.h"

#include <fmt/core.h>
#include <json/json.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Report.h"
#include "engine/resources/Content.h"

namespace engine {
namespace {

constexpr int kDeepestJson = 100;

bool Accept(std::string_view name, Fault fault) {
  if (fault.empty()) return true;
  std::ranges::replace(fault, '\n', ' ');
  ReportContent(name, fault);
  return false;
}

}  // namespace

bool ReadXml(std::string_view name, const std::function<Fault(const pugi::xml_node&)>& read) {
  auto text = ReadContent(name);
  if (!text) return false;
  pugi::xml_document document;
  // Parsing in place leaves the nodes pointing into `text`, so `read` must not keep them beyond
  // this call.
  const auto parsed = document.load_buffer_inplace(text->data(), text->size());
  if (!parsed)
    return Accept(name, fmt::format("{} at byte {}", parsed.description(), parsed.offset));
  return Accept(name, read(document.document_element()));
}

bool ReadJson(std::string_view name, const std::function<Fault(const Json::Value&)>& read) {
  const auto text = ReadContent(name);
  if (!text) return false;
  Json::CharReaderBuilder builder;
  builder["stackLimit"] = kDeepestJson;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Fault fault;
  // Covers `read` as well: JsonCpp throws on a value of the wrong type, and on nesting deeper than
  // the limit.
  try {
    Json::Value root;
    if (reader->parse(text->data(), text->data() + text->size(), &root, &fault)) fault = read(root);
  } catch (const Json::Exception& exception) {
    fault = exception.what();
  }
  return Accept(name, fault);
}

}  // namespace engine
