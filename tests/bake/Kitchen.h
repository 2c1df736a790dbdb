// A content folder and a pack of a test's own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/bake/image/Image.h"
#include "tools/bake/pipeline/Bakery.h"
#include "tools/bake/pipeline/Files.h"

namespace bake {

// Sources are written first, then errors() bakes them, and only then is there a pack for names(),
// baked() and image() to read.
class Kitchen : public testing::Test {
 protected:
  Kitchen() {
    std::string folder = std::filesystem::temp_directory_path() / "rotfall-bake-XXXXXX";
    // mkdtemp replaces the X's in place, which gives each test its own root.
    root_ = mkdtemp(folder.data());
    options = {.sources = root_ / "content", .pack = root_ / "pack", .threads = 3};
  }
  ~Kitchen() override { std::filesystem::remove_all(root_); }

  void source(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((options.sources / path).parent_path());
    WriteFile(options.sources / path, text);
  }

  // Bakes, and answers the errors, one a line.
  std::string errors() {
    // Bakes afresh at each call, so a loop of cases can rewrite a source and call it again.
    report = Bake(options);
    std::string text;
    for (const std::string& error : report.errors) text += error + '\n';
    return text;
  }

  std::vector<std::string> names() const { return SourceTree(options.pack).list(""); }
  std::string baked(const std::string& name) const {
    // A file missing from the pack reads as empty.
    return ReadFile(options.pack / name).value_or("");
  }
  Image image(const std::string& name) const { return LoadImage(options.pack / name); }

  Options options;
  Report report;

 private:
  std::filesystem::path root_;
};

}  // namespace bake
