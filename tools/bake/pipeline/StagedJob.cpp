/*
 * Runs the baking of one source and holds back its outputs. While the source's kind bakes, each
 * file asked for is noted as an input, and each output is first claimed by name and then put into
 * the stage folder under a number. `deliver` later moves the numbered files to their names in the
 * pack, so it belongs after `run`. One mutex guards the record, the staged names and the errors,
 * because rounds of `forEach` may call in from several threads.
 */
#include "tools/bake/pipeline/StagedJob.h"

#include <fmt/format.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMostErrors = 8;

// Names that begin with a dot are the baker's own, or lead out of the pack.
bool IsInsidePack(const std::string& name) {
  // `music/../a.mp3` is refused because its normal form, `a.mp3`, differs; this gives each output
  // a single spelling, on which the check for duplicates in `claim` rests.
  const fs::path path(name);
  return path.has_filename() && path.is_relative() && !name.starts_with('.') &&
         path.lexically_normal().native() == name;
}

}  // namespace

std::string Describe(const Place& place, const std::string& reason) {
  if (place.line == 0) return fmt::format("{}: {}", place.file, reason);
  return fmt::format("{}:{}: {}", place.file, place.line, reason);
}

StagedJob::StagedJob(std::string source, Setting setting, Record previous)
    : source_(std::move(source)), setting_(std::move(setting)), previous_(std::move(previous)) {}

void StagedJob::run() {
  const SourceKind& kind = *SourceKind::of(source_);
  record_.version = kind.version;
  // Makes the source an input of itself, even if its kind never reads it through the job.
  dependOn(source_);
  std::error_code error;
  fs::create_directories(setting_.stage, error);
  kind.bake(*this);
}

size_t StagedJob::deliver() {
  for (size_t i = 0; i < staged_.size(); ++i) {
    const fs::path target = setting_.pack / staged_[i];
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // A rename moves a staged link itself and not the file it points to. Kept outputs were never
    // staged, so they are neither moved nor counted.
    fs::rename(setting_.stage / std::to_string(i), target, error);
    if (error) fail({source_}, fmt::format("cannot write {}: {}", staged_[i], error.message()));
  }
  return staged_.size();
}

uint64_t StagedJob::dependOn(const std::string& path) {
  const uint64_t fingerprint = setting_.sources.fingerprint(path);
  const std::lock_guard lock(mutex_);
  return record_.inputs[path] = fingerprint;
}

std::optional<std::string> StagedJob::read(const std::string& path, const Place& from) {
  // Noted before the read, so that a missing file becomes a dependency too.
  dependOn(path);
  auto text = setting_.sources.read(path);
  if (!text) fail(from, "cannot read " + path);
  return text;
}

bool StagedJob::exists(const std::string& path) { return dependOn(path) != SourceTree::kMissing; }

std::vector<std::string> StagedJob::list(const std::string& folder) {
  dependOn(folder);
  return setting_.sources.list(folder);
}

bool StagedJob::claim(const std::string& name, uint64_t recipe) {
  if (!IsInsidePack(name)) return fail({}, fmt::format("\"{}\" is not a name in the pack", name));
  std::unique_lock lock(mutex_);
  const bool isNew = record_.outputs.emplace(name, recipe).second;
  // `fail` takes the same mutex, which is not recursive, so holding the lock any longer would
  // deadlock on a duplicate name.
  lock.unlock();
  return isNew || fail({}, name + " is baked twice");
}

fs::path StagedJob::stage(const std::string& name) {
  const std::lock_guard lock(mutex_);
  // The index is the file's name in the stage, so `music/a.mp3` may wait as `0` and needs no
  // subfolder there.
  staged_.push_back(name);
  return setting_.stage / std::to_string(staged_.size() - 1);
}

void StagedJob::write(const std::string& name, std::string_view bytes, uint64_t recipe) {
  if (claim(name, recipe) && !WriteFile(stage(name), bytes)) fail({}, "cannot write " + name);
}

bool StagedJob::keep(const std::string& name, uint64_t recipe) {
  const auto output = previous_.outputs.find(name);
  std::error_code error;
  if (output == previous_.outputs.end() || output->second != recipe ||
      !fs::exists(setting_.pack / name, error)) {
    return false;
  }
  // Puts the kept output into the new record, without which the next bake could not keep it again.
  // It also catches a name that this job has already baked.
  claim(name, recipe);
  return true;
}

void StagedJob::link(const std::string& name, const fs::path& target) {
  std::error_code error;
  if (!fs::exists(target, error)) {
    fail({}, fmt::format("{} is not installed", target.native()));
  } else if (claim(name, 0)) {
    // The link is made in the stage and moved later, so a relative target would then be resolved
    // from another folder; targets should be absolute.
    fs::create_symlink(target, stage(name), error);
    if (error) fail({}, fmt::format("cannot link {}: {}", name, error.message()));
  }
}

void StagedJob::require(const std::string& name, const Place& place) {
  const std::lock_guard lock(mutex_);
  record_.required.emplace(name, place);
}

bool StagedJob::fail(const Place& place, const std::string& reason) {
  const Place where = place.file.empty() ? Place{source_, place.line} : place;
  std::string message = Describe(where, reason);
  if (where.file != source_) message += fmt::format(" (baking {})", source_);
  const std::lock_guard lock(mutex_);
  // The set merges equal messages. Once it is full further ones are dropped, but the job still
  // counts as failed because the set is not empty.
  if (errors_.size() < kMostErrors) errors_.insert(std::move(message));
  return false;
}

bool StagedJob::failed() const {
  const std::lock_guard lock(mutex_);
  return !errors_.empty();
}

void StagedJob::forEach(size_t count, const std::function<void(size_t)>& work) {
  setting_.workers.forEach(count, work);
}

}  // namespace bake
