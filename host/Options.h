// The command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host/Games.h"

namespace host {

constexpr int kUsageError = 2;

struct Options {
  GameChoice game;
  std::string dataDirectory;
  std::string contentDirectory;
  engine::Size frame{1280, 768};
  bool fullscreen = false;
};

// Gives the exit status instead when there is nothing to run: after help, version or a mistake.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

// From "WxH"; empty for anything that is not a usable frame.
std::optional<engine::Size> ParseFrame(std::string_view text);

}  // namespace host
