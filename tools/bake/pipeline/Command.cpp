/*
 * Collects the address of each Command as it is constructed and hands out the list.
 */
#include "tools/bake/pipeline/Command.h"

namespace bake {
namespace {

std::vector<const Command*>& Commands() {
  // Local to the function, so that it exists before the first Command at namespace scope
  // registers.
  static std::vector<const Command*> commands;
  return commands;
}

}  // namespace

Command::Command(std::string_view name, std::string_view help, int (*run)(const CommandLine&))
    : name(name), help(help), run(run) {
  Commands().push_back(this);
}

const std::vector<const Command*>& Command::all() { return Commands(); }

}  // namespace bake
