/*
 * Compares every source with the manifest of the last run, bakes those that have changed, and
 * brings the pack into line with the result. `before_` stays as loaded while `after_` starts from
 * the same records and takes over a new one only when its job has been delivered, so a failed
 * source keeps its old outputs and record. Jobs get numbered stage folders and run through the
 * workers; claims, delivery and clean-up follow one after another, since they need the results of
 * all jobs. The manifest is saved after the pack has been changed.
 */
#include "tools/bake/pipeline/Bakery.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>

#include "tools/bake/pipeline/StagedJob.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestName = ".manifest";
constexpr std::string_view kStageName = ".stage";
// Must differ from the version of every kind, so that a new source is never taken for up to date.
constexpr int kNeverBaked = -1;  // as a version

// Makes a second baker wait for the first.
class PackLock {
 public:
  // The lock is on the pack folder itself, which therefore has to exist. The call waits until the
  // other holder is done, and closing the descriptor gives the lock up. O_CLOEXEC keeps programs
  // started meanwhile from holding it on.
  explicit PackLock(const fs::path& pack) : folder_(open(pack.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (held()) flock(folder_, LOCK_EX);
  }
  PackLock(const PackLock&) = delete;
  ~PackLock() {
    if (held()) close(folder_);
  }

  bool held() const { return folder_ >= 0; }

 private:
  int folder_;
};

class Bakery {
 public:
  explicit Bakery(const Options& options)
      : options_(options),
        sources_(options.sources),
        workers_(options.threads),
        before_(LoadManifest(options.pack / kManifestName)) {}

  Report run() {
    std::error_code error;
    // Clears what an interrupted run may have left behind.
    fs::remove_all(options_.pack / kStageName, error);
    plan();
    runJobs();
    refuseDoubleClaims();
    deliver();
    removeStaleOutputs();
    // After a partial run or an error, a required name may be absent merely because its source was
    // not baked.
    if (options_.only.empty() && report_.errors.empty()) checkRequirements();
    if (!SaveManifest(options_.pack / kManifestName, after_)) {
      report_.errors.push_back(Describe({options_.pack}, "cannot write the manifest"));
    }
    fs::remove_all(options_.pack / kStageName, error);
    return report_;
  }

 private:
  bool isChosen(const std::string& source) const {
    return options_.only.empty() || std::ranges::any_of(options_.only, [&](const auto& prefix) {
             // With sources in `art`, both `ui` and `art/ui` choose `ui/ok.svg`.
             return source.starts_with(prefix) ||
                    (options_.sources / source).native().starts_with(prefix);
           });
  }

  // Inputs are compared by fingerprint, but outputs only have to exist; a changed file in the pack
  // goes unnoticed.
  bool isUpToDate(const Record& record) {
    const auto unchanged = [this](const auto& input) {
      return sources_.fingerprint(input.first) == input.second;
    };
    const auto present = [this](const auto& output) {
      std::error_code error;
      return fs::exists(options_.pack / output.first, error);
    };
    return std::ranges::all_of(record.inputs, unchanged) &&
           std::ranges::all_of(record.outputs, present);
  }

  void plan() {
    for (const std::string& source : sources_.list("")) {
      const SourceKind* kind = SourceKind::of(source);
      if (!kind) continue;
      const auto known = before_.find(source);
      // Every known source keeps its old record for now, chosen or not. One that is gone from the
      // tree gets no entry, which is what makes its outputs stale later on.
      const Record& record = after_[source] =
          known == before_.end() ? Record{kNeverBaked} : known->second;
      if (!isChosen(source)) continue;
      const bool trusted = !options_.force && record.version == kind->version;
      if (trusted && isUpToDate(record)) {
        ++report_.upToDate;
        continue;
      }
      const fs::path stage = options_.pack / kStageName / std::to_string(jobs_.size());
      jobs_.emplace_back(source, StagedJob::Setting{sources_, workers_, options_.pack, stage},
                         trusted ? record : Record{});
    }
  }

  void runJobs() {
    // Atomic because jobs may finish on several threads; the number shown is the order of
    // finishing.
    std::atomic<size_t> done = 0;
    workers_.forEach(jobs_.size(), [&](size_t i) {
      const auto start = std::chrono::steady_clock::now();
      jobs_[i].run();
      const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
      if (!options_.showProgress) return;
      fmt::print("[{}/{}] {} ({:.1f} s)\n", ++done, jobs_.size(), jobs_[i].source(), taken.count());
      std::fflush(stdout);
    });
  }

  // Sources that were not baked now keep their names, and otherwise the first in order wins.
  void refuseDoubleClaims() {
    // The old claims of these no longer hold. If `a` stops baking `ok.png` and `b` starts to in
    // the same run, `b` may have the name.
    std::set<std::string> rebaked;
    for (const StagedJob& job : jobs_) {
      if (!job.failed()) rebaked.insert(job.source());
    }
    std::map<std::string, std::string> owners;
    for (const auto& [source, record] : after_) {
      if (rebaked.contains(source)) continue;
      for (const auto& [name, recipe] : record.outputs) owners.emplace(name, source);
    }
    for (StagedJob& job : jobs_) {
      if (job.failed()) continue;
      for (const auto& [name, recipe] : job.record().outputs) {
        const auto [owner, isFirst] = owners.emplace(name, job.source());
        if (!isFirst) job.fail({}, fmt::format("{} is also baked by {}", name, owner->second));
      }
    }
  }

  void deliver() {
    for (StagedJob& job : jobs_) {
      if (!job.failed()) report_.written += job.deliver();
      // Asked again instead of using an else, because delivering can itself fail.
      if (job.failed()) {
        report_.errors.insert(report_.errors.end(), job.errors().begin(), job.errors().end());
      } else {
        after_[job.source()] = job.record();
        ++report_.baked;
      }
    }
  }

  std::set<std::string> bakedNames() const {
    std::set<std::string> names;
    for (const auto& [source, record] : after_) {
      for (const auto& [name, recipe] : record.outputs) names.insert(name);
    }
    return names;
  }

  void removeStaleOutputs() {
    // Compared by name alone, so a file that has passed from one source to another stays.
    const std::set<std::string> wanted = bakedNames();
    for (const auto& [source, record] : before_) {
      for (const auto& [name, recipe] : record.outputs) {
        if (wanted.contains(name)) continue;
        // The file goes, and then each folder that this leaves empty.
        std::error_code error;
        // Relative to the pack, so the climb ends at an empty path before it reaches the pack
        // folder. A folder that still holds something cannot be removed, which ends the loop too:
        // after `ui/icons/ok.png`, first `ui/icons` is tried and then `ui`.
        fs::path path = name;
        while (!path.empty() && fs::remove(options_.pack / path, error)) path = path.parent_path();
      }
    }
  }

  void checkRequirements() {
    const std::set<std::string> names = bakedNames();
    for (const auto& [source, record] : after_) {
      for (const auto& [name, place] : record.required) {
        if (names.contains(name)) continue;
        report_.errors.push_back(Describe(place, "no source bakes " + name));
      }
    }
  }

  const Options& options_;
  SourceTree sources_;
  Workers workers_;
  const Manifest before_;
  Manifest after_;
  // A deque, because adding to it does not move the jobs already there.
  std::deque<StagedJob> jobs_;
  Report report_;
};

}  // namespace

Report Bake(const Options& options) {
  std::error_code error;
  if (!fs::is_directory(options.sources, error)) {
    return {.errors = {Describe({options.sources}, "no such folder")}};
  }
  fs::create_directories(options.pack, error);
  // Taken before the Bakery is constructed, since its constructor already reads the manifest,
  // which another baker might still be writing.
  const PackLock lock(options.pack);
  if (!lock.held()) return {.errors = {Describe({options.pack}, "cannot make the folder")}};
  return Bakery(options).run();
}

}  // namespace bake
