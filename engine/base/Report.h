// Messages for the person at the terminal, and the record of faulty content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line on the standard error stream.
void Log(std::string_view line);

// Logs "name: reason", once however often it recurs. The caller then goes on as best it can.
void ReportContent(std::string_view name, std::string_view reason);

// What was reported since the last call. Tests and playtest fail on any of it.
std::vector<std::string> TakeContentReports();

}  // namespace engine
