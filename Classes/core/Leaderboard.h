// The client of the leaderboard service.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// The side of a screen that hears the service.
class LeaderboardListener {
 public:
  // `tag` is the tab that was asked for, or kUploadTag.
  virtual void ShowRank(int tag, std::string_view reply) = 0;
  virtual void NetError() = 0;

 protected:
  ~LeaderboardListener() = default;
};

// By rankings tab.
constexpr std::array<std::string_view, 4> s_RecordNames{"money", "achievement", "corpse", "star"};
constexpr int kUploadTag = 100;

class CHttpHandle {
 public:
  static CHttpHandle* GetInstance();
  static void DestroyInstance();

  // Uploads the player's record. `owner`, a LeaderboardListener, hears the replies to this request
  // and to the following ones, for as long as it exists.
  void UpdateData(engine::Node* owner);
  void GetData(int tab);

 private:
  void Send(std::string_view path, std::string form, int tag) const;

  static inline std::unique_ptr<CHttpHandle> g_pInstance;

  engine::Weak<engine::Node> owner_;
};
