/*
 * Turns the command line into the settings that the shell runs on. The defaults go in first and
 * the parser writes over them, so a setting that is not given keeps its default. Checks that the
 * parser does not make, on the frame, the leaderboard and the data folder, follow in that order,
 * and the first to fail ends with the usage error.
 */
#include "host/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/base/Report.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::string DefaultDataDirectory() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as the XDG rules ask.
  if (data && *data == '/') return fs::path(data) / "rotfall";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user && user->pw_dir ? user->pw_dir : ".";
  }
  return fs::path(home) / ".local/share/rotfall";
}

// The folder need not exist yet, but nothing on its way may be a file. Gives what is in the way.
std::optional<fs::path> InTheWayOfAFolder(const fs::path& path) {
  // Climbs from the path towards the root and judges by the first thing that exists. For /a/b/c
  // where /a/b is a file, c is not found and b is given back; were /a/b a folder, the answer would
  // be empty.
  std::error_code error;
  for (fs::path at = fs::absolute(path, error); !at.empty(); at = at.parent_path()) {
    const fs::file_status status = fs::status(at, error);
    if (fs::exists(status)) return fs::is_directory(status) ? std::nullopt : std::optional(at);
    // The root is its own parent, so without this the climb might not end.
    if (at == at.parent_path()) break;
  }
  return std::nullopt;
}

// The pack is baked beside the folder that the executable is built in.
std::string DefaultContentDirectory() {
  std::error_code error;
  // From /src/build/rotfall this gives /src/content. If the link cannot be read, it gives a
  // relative "content".
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "content";
}

// The host goes into a URL, so it may not carry a path, a query or a user's name.
bool IsHostAndPort(std::string_view text) {
  // An empty text passes. The character is unsigned because isalnum is undefined for negative
  // values.
  return std::ranges::all_of(text, [](unsigned char c) {
    return std::isalnum(c) || std::string_view(".-_:[]").find(c) != std::string_view::npos;
  });
}

int Refuse(const std::string& reason) {
  engine::Log(reason + " (see --help)");
  return kUsageError;
}

}  // namespace

std::optional<engine::Size> ParseFrame(std::string_view text) {
  constexpr int kShortestSide = 240;
  constexpr int kLongestSide = 7680;
  const auto side = [](std::string_view digits) -> float {
    int pixels = 0;
    // The whole text must be a number, so "720x2" is refused. Empty or overflowing digits leave
    // pixels at 0, which is below the range.
    const bool whole = std::from_chars(digits.begin(), digits.end(), pixels).ptr == digits.end();
    return whole && pixels >= kShortestSide && pixels <= kLongestSide ? pixels : 0;
  };
  const auto cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const engine::Size frame{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  return frame.width > 0 && frame.height > 0 ? std::optional(frame) : std::nullopt;
}

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
  Options options{.dataDirectory = DefaultDataDirectory(),
                  .contentDirectory = DefaultContentDirectory()};
  // The default that counts, since the size parsed from this text replaces the one in Options.
  std::string frame = "1280x768";

  CLI::App app("Rotfall: a side-scrolling zombie shooter, and a tank game.", "rotfall");
  app.set_version_flag("--version", "Rotfall " ROTFALL_VERSION);
  auto* tank = app.add_flag("--tank", options.game.tank, "Play the tank game");
  app.add_flag("--tutorial", options.game.tutorial, "Start a new player with the tutorial battle")
      ->excludes(tank);
  app.add_option("--data-dir", options.dataDirectory, "Where save.db lies")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--content", options.contentDirectory, "The content pack")->type_name("DIR");
  app.add_option("--leaderboard", options.game.leaderboard, "The leaderboard service")
      ->type_name("HOST[:PORT]")
      ->envname("ROTFALL_LEADERBOARD");
  app.add_option("--frame", frame, "The size of the game's frame")
      ->type_name("WxH")
      ->capture_default_str();
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  // Help and version are thrown as Success, itself a kind of Error, so it must be caught first.
  // Otherwise --help would end as a mistake.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& success) {
    return app.exit(success);
  } catch (const CLI::Error& error) {
    return Refuse(error.what());
  }

  const auto size = ParseFrame(frame);
  if (!size) return Refuse("--frame wants a size such as 1280x720, not \"" + frame + '"');
  if (!IsHostAndPort(options.game.leaderboard))
    return Refuse("the leaderboard must be HOST or HOST:PORT");
  if (const auto file = InTheWayOfAFolder(options.dataDirectory)) {
    return Refuse("--data-dir wants a folder for the save, and " + file->string() + " is a file");
  }
  options.frame = *size;
  return options;
}

}  // namespace host
