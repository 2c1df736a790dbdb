// playtest: runs the real games without a window, by touches, as fast as it can.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "core/Ids.h"
#include "engine/base/Report.h"
#include "engine/base/Text.h"
#include "host/Options.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Tour.h"
#include "tools/playtest/shooter/Campaign.h"
#include "tools/playtest/shooter/LevelRun.h"
#include "tools/playtest/tank/Campaign.h"

namespace {

using namespace playtest;

// One way of running playtest. `play` says whether it reached its goal, and may add JSON fields to
// the last line.
struct Form {
  // Owned by the app; parsed() on it later tells main which form was asked for.
  CLI::App* command;
  std::function<bool(Session&, std::string&)> play;
};

// Adapts a function that has no JSON fields to add: the summary string is dropped.
template <class Play>
std::function<bool(Session&, std::string&)> Plain(Play play) {
  return [play](Session& session, std::string&) { return play(session); };
}

Form ScriptForm(CLI::App& app) {
  // CLI11 keeps references to these and writes them while parsing, after this function has
  // returned, so they are static, as in the other forms. The lambda runs later still and reads the
  // parsed values.
  static std::string file;
  static host::GameChoice game;
  CLI::App* command = app.add_subcommand("script", "Play a file of touches");
  command->add_option("FILE", file)->required()->check(CLI::ExistingFile);
  command->add_flag("--tank", game.tank, "In the tank game");
  return {command, Plain([](Session& session) {
            std::ifstream script(file);
            session.launch(host::ApplicationOf(game));
            return PlayScript(session, script);
          })};
}

Form StageForm(CLI::App& app) {
  static int stage = 0;
  static int missions = 0;
  CLI::App* command = app.add_subcommand("stage", "Win a stage of the tank game");
  command->add_option("N", stage, "0 is the tutorial")->required()->check(CLI::Range(0, 50));
  command->add_option("--missions", missions, "With at least so many of its three missions met")
      ->check(CLI::Range(0, 3));
  return {command, Plain([](Session& session) { return PlayTankStage(session, stage, missions); })};
}

Form TourForm(CLI::App& app) {
  static std::string only;
  CLI::App* command = app.add_subcommand("tour", "Visit every screen of both games");
  command->add_option("--only", only, "Only the legs whose names contain this");
  return {command, Plain([](Session& session) { return PlayTour(session, only); })};
}

Form LevelForm(CLI::App& app) {
  static int level = 0;
  static int hero = kSoldier;
  CLI::App* command = app.add_subcommand("level", "A bot wins a level of the shooter");
  command->add_option("N", level, "0 to 23, 30, 49 to 60, or -2 for the tutorial")
      ->required()
      ->check([](const std::string& text) {
        // CLI11 takes an empty string from a check as approval and other text as the error to
        // show.
        return IsLevel(engine::ToInt(text)) ? "" : "no such level";
      });
  command->add_option("--hero", hero, "0 the soldier, 1 the ranger, 2 the robot")
      ->check(CLI::Range(0, kHeroCount - 1));
  return {command, Plain([](Session& session) { return PlayLevel(session, level, hero); })};
}

Form CampaignForm(CLI::App& app) {
  static CampaignOptions options;
  CLI::App* command =
      app.add_subcommand("campaign", "A bot plays the shooter through from a new save");
  command->add_option("--hero", options.hero, "0 the soldier, 1 the ranger, 2 the robot")
      ->check(CLI::Range(0, kHeroCount - 1));
  command->add_flag("--print-gear", options.printGear,
                    "Print the gear held on entering each level, as rows of the level runs' table");
  // Not wrapped in Plain, since the campaign is given the summary to fill in for the result line.
  return {command, [](Session& session, std::string& summary) {
            return PlayCampaign(session, options, summary);
          }};
}

Form MonkeyForm(CLI::App& app, const SessionOptions& session) {
  // IsMember checks --save against this map's keys, so at() below finds what the parser let
  // through. The default is a key as well.
  static const std::map<std::string, StartingSave> kSaves = {{"new", StartingSave::kNew},
                                                             {"mid", StartingSave::kMidGame},
                                                             {"finished", StartingSave::kFinished},
                                                             {"garbage", StartingSave::kGarbage}};
  static std::string game;
  static std::string save = "new";
  static std::int64_t frames = 0;
  CLI::App* command = app.add_subcommand("monkey", "Random fingers, back key and backgrounding");
  command->add_option("GAME", game)->required()->check(CLI::IsMember({"shooter", "tank"}));
  command->add_option("--frames", frames, "For how long")->required();
  command->add_option("--save", save, "The save to start from")->check(CLI::IsMember(kSaves));
  // The seed is captured by reference because this is built before the command line is parsed; a
  // copy would hold the default whatever --seed says. The options belong to main and outlive the
  // call.
  return {command, Plain([&seed = session.seed](Session& played) {
            return PlayMonkey(played, {{.tank = game == "tank"}, kSaves.at(save), seed, frames});
          })};
}

// Runs the chosen form and prints one JSON line. The inner block destroys the session before the
// reports are taken, so those made while the application shuts down count too; the frames are
// copied out first because they go with the session.
int Play(const Form& form, const SessionOptions& options) {
  bool reached = false;
  std::int64_t frames = 0;
  std::string summary;
  {
    Session session(options);
    reached = form.play(session, summary);
    frames = session.frames();
  }
  const std::size_t reports = engine::TakeContentReports().size();
  // Missing the goal outranks bad content: reached with 2 reports gives bad content, while not
  // reached gives failed with or without reports. The exit status is a success only for ok.
  const char* result = !reached ? "failed" : reports > 0 ? "bad content" : "ok";
  // Doubled braces print as single ones. The summary goes in as it is after a comma, so it must be
  // bare JSON fields with no braces round them.
  fmt::print("{{\"result\": \"{}\", \"frames\": {}, \"reports\": {}{}{}}}\n", result, frames,
             reports, summary.empty() ? "" : ", ", summary);
  return reached && reports == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Runs Rotfall without a window.", "playtest");
  // Exactly one subcommand is required. Fallthrough lets the app's own options, such as --seed,
  // follow the subcommand's name; subcommands inherit it when they are added, so it is set before
  // the forms.
  app.require_subcommand(1)->fallthrough();

  SessionOptions options;
  std::string frame = "1280x768";
  app.add_option("--seed", options.seed, "The seed of the game's generator");
  app.add_option("--data-dir", options.dataDirectory,
                 "Where save.db lies (default: a temporary folder)");
  app.add_option("--shots", options.shotsDirectory,
                 "Where screenshots go (default: none are taken)");
  app.add_option("--content", options.contentDirectory, "The content pack (default: the baked one)")
      ->type_name("DIR");
  app.add_option("--frame", frame, "The frame's size")->check([](const std::string& text) {
    return host::ParseFrame(text) ? "" : "not a size such as 1280x720";
  });
  const Form forms[] = {
      ScriptForm(app), LevelForm(app), CampaignForm(app),
      StageForm(app),  TourForm(app),  MonkeyForm(app, options),
  };
  CLI11_PARSE(app, argc, argv);

  // A --frame that ParseFrame rejects has already ended the run in CLI11_PARSE, so there is a
  // value to take.
  options.frame = *host::ParseFrame(frame);
  for (const Form& form : forms) {
    if (form.command->parsed()) return Play(form, options);
  }
  return EXIT_FAILURE;
}
