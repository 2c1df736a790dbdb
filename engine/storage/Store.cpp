/*
 * Keeps settings as text in memory and saves them to an SQLite file. Open loads the file into
 * memory, getters read only memory, and setters note the changed keys, which Flush writes in one
 * transaction. If the file cannot be written, the store goes on in memory, and Flush may try to
 * open it again later. A file that proves not to be a save is moved aside and a new one begun. All
 * functions share one state, which Close flushes and resets.
 */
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

// How long SQLite keeps trying when another connection holds a lock.
constexpr int kBusyMilliseconds = 200;

using Statement =
    std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* s) { sqlite3_finalize(s); })>;
using Connection = std::unique_ptr<sqlite3, decltype([](sqlite3* db) { sqlite3_close(db); })>;

std::string Column(const Statement& statement, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), index));
  // A NULL column has no text and reads as empty. The explicit length keeps text that contains a
  // zero byte whole.
  return text ? std::string(text, sqlite3_column_bytes(statement.get(), index)) : "";
}

// Reads every setting into `values`; gives SQLite's result code.
int ReadSettings(sqlite3* db, NameMap<std::string>& values) {
  sqlite3_stmt* statement = nullptr;
  const int prepared =
      sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr);
  const Statement select(statement);
  if (prepared != SQLITE_OK) return prepared;
  int result;
  while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
    // Rows go in as they are read, so after a failure `values` may hold only some of them and the
    // caller must drop them.
    values[Column(select, 0)] = Column(select, 1);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

// A save that cannot be written is still read: first as it stands, then, where not even the
// files that a reader shares can be made, as a file that nothing else changes.
int ReadOnly(const fs::path& file, NameMap<std::string>& values) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    // These characters have a meaning of their own in a URI, so a file named a#1 is passed as
    // a%231.
    uri += std::string_view("%?#").find(c) == std::string_view::npos ? std::string(1, c)
                                                                     : fmt::format("%{:02X}", c);
  }
  int result = SQLITE_CANTOPEN;
  for (const std::string& name : {uri, uri + "?immutable=1"}) {
    sqlite3* db = nullptr;
    result = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Connection connection(db);
    // Each attempt fills its own map, so a failed first one leaves nothing behind in `values`.
    NameMap<std::string> read;
    if (result == SQLITE_OK) result = ReadSettings(db, read);
    if (result == SQLITE_OK) {
      values = std::move(read);
      return result;
    }
  }
  return result;
}

class Database {
 public:
  // Reads every setting into `values`; gives SQLite's result code.
  int open(const fs::path& file, NameMap<std::string>& values) {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may hand out a connection even when opening fails, and it must still be closed.
    connection_.reset(db);
    if (opened != SQLITE_OK) return opened;
    // SQLite quietly falls back to reading when a file is write-protected, and reports success.
    if (sqlite3_db_readonly(db, "main") == 1) return SQLITE_READONLY;
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    // A save is hundreds of tiny commits, so each is kept to one small page.
    const int setUp =
        sqlite3_exec(db,
                     "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT)"
                     " WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
    if (setUp != SQLITE_OK) return setUp;
    const int read = ReadSettings(db, values);
    if (read != SQLITE_OK) return read;
    begin_ = prepare("BEGIN");
    put_ = prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    commit_ = prepare("COMMIT");
    return SQLITE_OK;
  }

  // The reason for a failure; empty on success.
  std::string write(const std::set<std::string>& keys, const NameMap<std::string>& values) {
    // All keys go into one transaction, so the file takes either every change or none. After the
    // first failure the remaining keys are skipped.
    bool written = run(begin_);
    for (const std::string& key : keys) {
      bind(1, key);
      bind(2, values.at(key));
      written = written && run(put_);
    }
    if (written && run(commit_)) return {};
    // Read before the rollback, which would replace the message.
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

  void bind(int index, const std::string& text) {
    sqlite3_bind_text(put_.get(), index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }

  static bool run(const Statement& statement) {
    const bool done = sqlite3_step(statement.get()) == SQLITE_DONE;
    // A statement must be reset before it can be bound and run again, whether it succeeded or not.
    sqlite3_reset(statement.get());
    return done;
  }

  Connection connection_;
  // Declared after the connection so that they are destroyed before it: sqlite3_close refuses to
  // close while statements are left.
  Statement begin_, put_, commit_;
};

struct State {
  fs::path file;
  // Null while the save cannot be written.
  std::unique_ptr<Database> database;
  NameMap<std::string> values;
  // Keys set since the last successful write. Each one is also in `values`, which write relies on.
  std::set<std::string> unsaved;
  // Lets Flush return at once when nothing new was set, even if older keys still wait.
  bool changedSinceFlush = false;
  // Set while writes fail, so that a lasting failure is logged once and not at every Flush.
  bool failing = false;
  // What is in memory holds all that the file holds, so the file may take it once it can.
  bool mayWriteLater = false;
};

State state;

// Gives SQLite's result code; the values are those of the file only on success.
int OpenForWriting(NameMap<std::string>& values) {
  std::error_code error;
  // The error is ignored because opening the file fails anyway if its directory is missing.
  fs::create_directories(state.file.parent_path(), error);
  auto database = std::make_unique<Database>();
  const int result = database->open(state.file, values);
  if (result == SQLITE_OK) state.database = std::move(database);
  return result;
}

bool IsNoSave(int result) {
  // SQLITE_ERROR is what a database without the settings table gives. Results such as a locked or
  // unreachable file are left out, since they say nothing about the contents, and the file stays
  // in place.
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

bool MoveAside(const fs::path& file) {
  std::error_code error;
  std::string aside;
  // Takes the first free number, so earlier damaged files are kept: save.db.damaged-1, then
  // save.db.damaged-2.
  for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
    aside = fmt::format("{}.damaged-{}", file.string(), n);
  }
  fs::rename(file, aside, error);
  if (error) return false;
  // SQLite would take a log left under the old name for that of the new file. There may be none,
  // so a failure here does not count.
  fs::rename(file.string() + "-wal", aside + "-wal", error);
  Log(fmt::format("{} is not a saved game; moved it to {} and starting fresh", file.string(),
                  aside));
  return true;
}

// Once the disk takes writes again, what was set meanwhile goes to the same file.
bool ReopenForWriting() {
  if (!state.mayWriteLater) return false;
  // What the file holds is read but dropped: memory has it already, with newer changes on top.
  NameMap<std::string> onDisk;
  if (OpenForWriting(onDisk) != SQLITE_OK) return false;
  Log(fmt::format("{} can be written again; progress is saved", state.file.string()));
  return true;
}

const std::string* Find(std::string_view key) {
  const auto found = state.values.find(key);
  return found != state.values.end() ? &found->second : nullptr;
}

}  // namespace

bool Open(const std::string& directory) {
  Close();
  state.file = fs::path(directory) / "save.db";
  std::error_code error;
  // Asked before opening, which creates the file if it is missing.
  const bool existed = fs::exists(state.file, error);
  int result = OpenForWriting(state.values);
  if (result == SQLITE_OK) return true;
  state.values.clear();

  // A write-protected save, for example, fails to open for writing but is read here. The settings
  // are then available, and the result is still false because they cannot be saved yet.
  const int read = existed ? ReadOnly(state.file, state.values) : result;
  if (existed && IsNoSave(read) && MoveAside(state.file)) {
    result = OpenForWriting(state.values);
    if (result == SQLITE_OK) return true;
    state.values.clear();
  }
  // A file that exists but could not be read is never written later, since memory lacks what it
  // holds.
  state.mayWriteLater = !existed || read == SQLITE_OK;
  const std::string_view what = !existed ? "make" : read == SQLITE_OK ? "write" : "open";
  Log(fmt::format("cannot {} {}: {}; progress will not be saved{}", what, state.file.string(),
                  sqlite3_errstr(result), state.mayWriteLater ? " until it can be" : ""));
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
  // Any stored text other than "true" counts as false; the fallback serves only a missing key.
  return text ? *text == "true" : fallback;
}

bool Has(std::string_view key) { return Find(key); }

void SetString(std::string_view key, std::string_view value) {
  // Setting the same value again costs no write.
  if (const std::string* text = Find(key); text && *text == value) return;
  state.values[std::string(key)] = value;
  state.unsaved.emplace(key);
  state.changedSinceFlush = true;
}

void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
// fmt gives the shortest text that reads back as the same float, where std::to_string would cut
// 0.0000001 to zero.
void SetFloat(std::string_view key, float value) { SetString(key, fmt::format("{}", value)); }
void SetBool(std::string_view key, bool value) { SetString(key, value ? "true" : "false"); }

bool Flush() {
  // Without new changes a failed save is not tried again, and the result tells whether keys still
  // wait. They stay in `unsaved`, so the next change takes them along: if "a" failed and "b" is
  // set, the next Flush writes both.
  if (!std::exchange(state.changedSinceFlush, false)) return state.unsaved.empty();
  if (!state.database && !ReopenForWriting()) return false;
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
