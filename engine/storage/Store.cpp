#include "engine/storage/Store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include "engine/base/NameMap.h"
#include "engine/base/Report.h"
#include "engine/base/Text.h"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 200;

using Statement =
    std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* s) { sqlite3_finalize(s); })>;
using Connection = std::unique_ptr<sqlite3, decltype([](sqlite3* db) { sqlite3_close(db); })>;

class Database {
 public:
  // Reads every setting into `values`; gives SQLite's result code.
  int open(const fs::path& file, NameMap<std::string>& values) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open(file.c_str(), &db);
    connection_.reset(db);
    if (opened != SQLITE_OK) return opened;
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    // A save is hundreds of tiny commits, so each is kept to one small page.
    // On a disk that cannot be written this fails, and the save can still be read.
    const int setUp =
        sqlite3_exec(db,
                     "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT)"
                     " WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
    const Statement select = prepare("SELECT key, value FROM settings");
    if (!select) return setUp != SQLITE_OK ? setUp : sqlite3_errcode(db);
    int result;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
      values[column(select, 0)] = column(select, 1);
    }
    begin_ = prepare("BEGIN");
    put_ = prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    commit_ = prepare("COMMIT");
    return result == SQLITE_DONE ? SQLITE_OK : result;
  }

  // The reason for a failure; empty on success.
  std::string write(const std::set<std::string>& keys, const NameMap<std::string>& values) {
    bool written = run(begin_);
    for (const std::string& key : keys) {
      bind(1, key);
      bind(2, values.at(key));
      written = written && run(put_);
    }
    if (written && run(commit_)) return {};
    std::string reason = sqlite3_errmsg(connection_.get());
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return reason;
  }

 private:
  Statement prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
  }

  static std::string column(const Statement& statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), index));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), index)) : "";
  }

  void bind(int index, const std::string& text) {
    sqlite3_bind_text(put_.get(), index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }

  static bool run(const Statement& statement) {
    const bool done = sqlite3_step(statement.get()) == SQLITE_DONE;
    sqlite3_reset(statement.get());
    return done;
  }

  Connection connection_;
  Statement begin_, put_, commit_;
};

struct State {
  std::unique_ptr<Database> database;
  NameMap<std::string> values;
  std::set<std::string> unsaved;
  bool changedSinceFlush = false;
  bool failing = false;
};

State state;

int OpenDatabase(const fs::path& file) {
  state = {std::make_unique<Database>()};
  const int result = state.database->open(file, state.values);
  if (result != SQLITE_OK) state = {};
  return result;
}

bool MoveAside(const fs::path& file) {
  std::error_code error;
  std::string aside;
  for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
    aside = fmt::format("{}.damaged-{}", file.string(), n);
  }
  fs::rename(file, aside, error);
  if (error) return false;
  fs::rename(file.string() + "-wal", aside + "-wal", error);
  Log(fmt::format("{} is not a saved game; moved it to {} and starting fresh", file.string(),
                  aside));
  return true;
}

const std::string* Find(std::string_view key) {
  const auto found = state.values.find(key);
  return found != state.values.end() ? &found->second : nullptr;
}

}  // namespace

bool Open(const std::string& directory) {
  Close();
  std::error_code error;
  fs::create_directories(directory, error);
  const fs::path file = fs::path(directory) / "save.db";
  int result = OpenDatabase(file);
  const bool isNoSave =
      result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
  if (isNoSave && MoveAside(file)) result = OpenDatabase(file);
  if (result == SQLITE_OK) return true;
  Log(fmt::format("cannot open {}: {}; progress will not be saved", file.string(),
                  sqlite3_errstr(result)));
  return false;
}

void Close() {
  Flush();
  state = {};
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* text = Find(key);
  return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
  const std::string* text = Find(key);
  return text ? ToInt(*text) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const std::string* text = Find(key);
  return text ? ToFloat(*text) : fallback;
}

bool GetBool(std::string_view key, bool fallback) {
  const std::string* text = Find(key);
  return text ? *text == "true" : fallback;
}

bool Has(std::string_view key) { return Find(key); }

void SetString(std::string_view key, std::string_view value) {
  if (const std::string* text = Find(key); text && *text == value) return;
  state.values[std::string(key)] = value;
  state.unsaved.emplace(key);
  state.changedSinceFlush = true;
}

void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
void SetFloat(std::string_view key, float value) { SetString(key, fmt::format("{}", value)); }
void SetBool(std::string_view key, bool value) { SetString(key, value ? "true" : "false"); }

bool Flush() {
  if (!std::exchange(state.changedSinceFlush, false) || !state.database)
    return state.unsaved.empty();
  const std::string failure = state.database->write(state.unsaved, state.values);
  if (failure.empty()) {
    state.unsaved.clear();
  } else if (!state.failing) {
    Log("cannot save: " + failure);
  }
  state.failing = !failure.empty();
  return !state.failing;
}

}  // namespace engine::store
