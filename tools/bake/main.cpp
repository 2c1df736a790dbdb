// bake: turns the sources in content/ into the pack that the game reads.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "tools/bake/pipeline/Bakery.h"
#include "tools/bake/pipeline/Command.h"

int main(int argc, char** argv) {
  bake::Options options{.sources = "content", .pack = "build/content", .showProgress = true};
  options.threads = std::thread::hardware_concurrency();
  bake::CommandLine line{.output = "build/sheet.png"};

  CLI::App app("Bakes the content pack.");
  // Lets options of the app, such as --pack, also stand after a subcommand's name.
  app.fallthrough();
  app.add_option("--source", options.sources, "The sources")->capture_default_str();
  app.add_option("--pack", options.pack, "Where the pack goes")->capture_default_str();
  app.add_option("--only", options.only, "Bake only the sources whose paths begin so");
  app.add_option("-j,--jobs", options.threads, "Threads")->check(CLI::PositiveNumber);
  app.add_flag("--force", options.force, "Bake sources that have not changed, too");
  // All subcommands write into the same `line`, so a command finds its arguments there whichever
  // one was named.
  for (const bake::Command* command : bake::Command::all()) {
    CLI::App* parser = app.add_subcommand(std::string(command->name), std::string(command->help));
    parser->add_option("names", line.arguments)->required();
    parser->add_option("-o,--output", line.output, "The picture to write")->capture_default_str();
    parser->add_option("--zoom", line.zoom, "Enlargement")->check(CLI::PositiveNumber);
  }
  // This macro returns from main by itself, both for a bad argument and after printing the help.
  CLI11_PARSE(app, argc, argv);

  // Copied only now, because the options hold their defaults until the arguments are parsed.
  line.sources = options.sources;
  line.pack = options.pack;
  for (const bake::Command* command : bake::Command::all()) {
    // A subcommand replaces baking, and its result becomes the exit code.
    if (app.got_subcommand(std::string(command->name))) return command->run(line);
  }
  const bake::Report report = bake::Bake(options);
  // Errors go to stderr and the summary to stdout, so either can be redirected alone.
  for (const std::string& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
  std::printf("%zu sources baked, %zu up to date, %zu files written, %zu errors\n", report.baked,
              report.upToDate, report.written, report.errors.size());
  // One error is enough for a failing exit code, which lets a build script stop, even if other
  // sources were baked.
  return report.errors.empty() ? 0 : 1;
}
