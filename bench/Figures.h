// What the benchmarks report besides their mean times.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace figures {

// `share` of the values lie at or below the result; 0 for none.
inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
  std::ranges::nth_element(values, at);
  return *at;
}

// A line of /proc/self/status, such as VmRSS or VmHWM, in megabytes.
inline double MegabytesOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

}  // namespace figures
