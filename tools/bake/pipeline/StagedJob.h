// A job whose outputs wait in a folder of its own until the bake accepts them.
#pragma once

#include <mutex>
#include <set>

#include "tools/bake/pipeline/Files.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/pipeline/Manifest.h"
#include "tools/bake/pipeline/Workers.h"

namespace bake {

// "file:line: reason"
std::string Describe(const Place& place, const std::string& reason);

class StagedJob final : public Job {
 public:
  struct Setting {
    SourceTree& sources;
    Workers& workers;
    std::filesystem::path pack;
    std::filesystem::path stage;
  };

  // `previous` is what `keep` may keep.
  StagedJob(std::string source, Setting setting, Record previous);

  void run();
  // Moves the outputs into the pack, and answers how many.
  size_t deliver();
  const Record& record() const { return record_; }
  const std::set<std::string>& errors() const { return errors_; }

  const std::string& source() const override { return source_; }
  std::optional<std::string> read(const std::string& path, const Place& from) override;
  bool exists(const std::string& path) override;
  std::vector<std::string> list(const std::string& folder) override;
  void write(const std::string& name, std::string_view bytes, uint64_t recipe) override;
  bool keep(const std::string& name, uint64_t recipe) override;
  void link(const std::string& name, const std::filesystem::path& target) override;
  void require(const std::string& name, const Place& place) override;
  bool fail(const Place& place, const std::string& reason) override;
  bool failed() const override;
  void forEach(size_t count, const std::function<void(size_t)>& work) override;

 private:
  uint64_t dependOn(const std::string& path);
  bool claim(const std::string& name, uint64_t recipe);
  std::filesystem::path stage(const std::string& name);

  std::string source_;
  Setting setting_;
  Record previous_;
  mutable std::mutex mutex_;
  Record record_;
  std::vector<std::string> staged_;  // each waits under its index
  std::set<std::string> errors_;
};

}  // namespace bake
