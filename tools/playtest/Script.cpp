/*
 * Runs a script by reading it a line at a time and turning each command into calls on the session.
 * PlayScript takes the first word and passes the rest of the line to Player, which parses the
 * arguments and acts on them. One Player serves the whole script, because it remembers between
 * lines which fingers are down.
 */
#include "tools/playtest/Script.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "engine/base/Report.h"
#include "engine/scene/Director.h"

namespace playtest {
namespace {

using engine::Vec2;

class Player {
 public:
  explicit Player(Session& session) : session_(session) {}

  bool play(const std::string& command, std::istream& arguments) {
    if (command == "wait") {
      int frames = 0;
      if (arguments >> frames) session_.step(frames);
    } else if (command == "tap") {
      // The point is read first and the stream tested after, so a missing or malformed number taps
      // nothing and the line is reported as failed.
      if (const Vec2 point = readPoint(arguments); arguments) session_.tap(point);
    } else if (command == "down" || command == "move" || command == "up") {
      return playFinger(command, arguments);
    } else if (command == "back") {
      session_.back();
    } else if (command == "type") {
      return session_.type(readRest(arguments));
    } else if (command == "shot") {
      if (const std::string name = readRest(arguments); arguments) session_.shot(name);
    } else {
      return false;
    }
    return !arguments.fail();
  }

 private:
  static Vec2 readPoint(std::istream& arguments) {
    Vec2 point;
    arguments >> point.x >> point.y;
    // With a window 768 high, a script's y of 100 becomes 668.
    return {point.x, engine::WindowSize().height - point.y};
  }

  static std::string readRest(std::istream& arguments) {
    std::string rest;
    std::getline(arguments >> std::ws, rest);
    return rest;
  }

  bool playFinger(const std::string& command, std::istream& arguments) {
    int name = 0;
    arguments >> name;
    const Vec2 point = readPoint(arguments);
    // Refuses a down for an id already held, and a move or up for one that is not.
    if (!arguments || fingers_.contains(name) == (command == "down")) return false;
    if (command == "down") fingers_[name] = session_.down(point);
    session_.move(fingers_[name], point);
    // Extracting drops the id, so a later down may use it again.
    if (command == "up") session_.up(fingers_.extract(name).mapped());
    return true;
  }

  Session& session_;
  std::map<int, int> fingers_;  // The script's ids, and the engine's.
};

}  // namespace

bool PlayScript(Session& session, std::istream& script) {
  Player player(session);
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command.starts_with('#') || player.play(command, words)) continue;
    engine::Log(fmt::format("line {} of the script cannot be carried out: {}", number, line));
    return false;
  }
  return true;
}

}  // namespace playtest
