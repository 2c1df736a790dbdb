/*
 * Posts the player's record and ranking queries as forms and passes the replies to a listening
 * screen. UpdateData has to come first, since it sets the owner that hears GetData's replies as
 * well. The tag travels as text and comes back with the reply, which tells the listener what was
 * asked.
 */
#include "core/Leaderboard.h"

#include <fmt/format.h>

#include <numeric>

#include "core/GameApp.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"

using namespace engine;

namespace {

constexpr int kGameId = 109;
constexpr int kRankedLevels = 30;
constexpr std::string_view kUploadPath = "/VelmokSDK/updateRecordVorlaMan";
constexpr std::string_view kQueryPath = "/VelmokSDK/getRecordVorlaManTop5";

std::string RecordForm() {
  const auto claimed =
      std::accumulate(GameApp::s_Achieve.begin(), GameApp::s_Achieve.end(), std::int64_t{0});
  return fmt::format("gameId={}&imei={}&money={}&achievement={}&corpse={}&star={}&playerName={}",
                     kGameId, GameApp::s_imei, GameApp::s_Money, claimed, GameApp::s_KillMonster,
                     GameApp::s_LevelStar.sum(0, kRankedLevels),
                     http::EncodeFormValue(GameApp::PlayerName()));
}

void CallbackFunction(Node* owner, const http::Reply& reply) {
  // A null owner, or one that is no listener, gives null here and the reply is dropped.
  auto* listener = dynamic_cast<LeaderboardListener*>(owner);
  if (!listener) return;
  if (reply.succeeded) {
    listener->ShowRank(ToInt(reply.tag), reply.body);
  } else {
    listener->NetError();
  }
}

}  // namespace

CHttpHandle* CHttpHandle::GetInstance() {
  if (!g_pInstance) g_pInstance = std::make_unique<CHttpHandle>();
  return g_pInstance.get();
}

void CHttpHandle::DestroyInstance() { g_pInstance.reset(); }

void CHttpHandle::UpdateData(Node* owner) {
  owner_ = owner;
  Send(kUploadPath, RecordForm(), kUploadTag);
}

void CHttpHandle::GetData(int tab) {
  // The tab must be 0 to 3, as it indexes s_RecordNames unchecked: tab 2 asks for "corpse".
  Send(kQueryPath,
       fmt::format("gameId={}&recordName={}&imei={}", kGameId, s_RecordNames[tab], GameApp::s_imei),
       tab);
}

void CHttpHandle::Send(std::string_view path, std::string form, int tag) const {
  const std::string& host = GameApp::Options().leaderboardHost;
  http::Request request{.url = host.empty() ? "" : fmt::format("http://{}{}", host, path),
                        .body = std::move(form),
                        .tag = std::to_string(tag)};
  // The lambda copies the weak owner and not `this`, so a reply may arrive after the handle is
  // destroyed, and a later UpdateData does not redirect it.
  http::Post(std::move(request),
             [owner = owner_](const http::Reply& reply) { CallbackFunction(owner, reply); });
}
