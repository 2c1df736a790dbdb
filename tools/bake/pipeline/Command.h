// The baker's further commands, such as `bake sheet`.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct CommandLine {
  std::filesystem::path sources;
  std::filesystem::path pack;          // the baked content
  std::filesystem::path output;        // -o
  std::vector<std::string> arguments;  // whatever follows the command's name
  double zoom = 1;                     // --zoom
};

// One object of this type at namespace scope adds a command. `run` answers the exit status.
struct Command {
  Command(std::string_view name, std::string_view help, int (*run)(const CommandLine&));

  static const std::vector<const Command*>& all();

  std::string_view name;
  std::string_view help;
  int (*run)(const CommandLine&);
};

}  // namespace bake
