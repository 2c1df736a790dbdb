// The tests' entry: any content that a test leaves reported fails it.
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Report.h"

namespace {

class ContentWatch : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& report : engine::TakeContentReports()) ADD_FAILURE() << report;
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("no_proxy", "127.0.0.1", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ContentWatch);
  return RUN_ALL_TESTS();
}
