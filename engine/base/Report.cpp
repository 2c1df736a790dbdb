/*
 * Writes lines to standard error and keeps each distinct fault of the content in one list until
 * that list is taken.
 */
#include "engine/base/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::vector<std::string> reports;

}  // namespace

void Log(std::string_view line) { std::fputs(fmt::format("rotfall: {}\n", line).c_str(), stderr); }

void ReportContent(std::string_view name, std::string_view reason) {
  std::string report = fmt::format("{}: {}", name, reason);
  if (std::ranges::find(reports, report) != reports.end()) return;
  Log(report);
  reports.push_back(std::move(report));
}

// Emptying the list also lets a fault that was reported before be logged again.
std::vector<std::string> TakeContentReports() { return std::exchange(reports, {}); }

}  // namespace engine
