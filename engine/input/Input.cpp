/*
 * Routes fingers and the back key to listeners kept in lists ordered by priority. A finger that
 * goes down is offered to the targeted listeners first; those that claim it are remembered with
 * the finger and get its moves and its end. Unless one of them swallows it, the multi-touch
 * listeners hear of it too. The lists, the claims and the copies being walked share their entries,
 * so a listener that leaves is silenced in all of them at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Director.h"

namespace engine::input {
namespace {

// Shared, so that a delivery in progress sees a listener leave.
struct Entry {
  InputListener* listener;  // Null once it has left.
  int priority = 0;
  bool swallows = false;
};
using Entries = std::vector<std::shared_ptr<Entry>>;

struct Finger {
  Vec2 location;
  Entries claimants;
  // False for a finger that was swallowed or disowned, so multi-touch listeners get no later moves
  // or end from it.
  bool reachesMultiTouch = false;
};

Entries targeted;
Entries multiTouch;
Entries backKey;
std::map<int, Finger> fingers;

void Remove(Entries& entries, InputListener* listener) {
  std::erase_if(entries, [listener](const auto& entry) {
    // Nulled before it is erased, because claims and running deliveries may still hold the entry
    // and only the null tells them to skip it.
    if (entry->listener == listener) entry->listener = nullptr;
    return !entry->listener;
  });
}

void Insert(Entries& entries, Entry entry) {
  // Adding a listener again moves it within the list, and the fingers it claimed through its old
  // entry are lost to it.
  Remove(entries, entry.listener);
  const auto place = std::ranges::lower_bound(entries, entry.priority, {}, &Entry::priority);
  entries.insert(place, std::make_shared<Entry>(entry));
}

bool IsOpen() { return !Director::get().isChangingScene(); }

// Takes a copy, since a listener may add or remove others.
template <class Event>
void Tell(Entries entries, Event event) {
  for (const auto& entry : entries) {
    if (entry->listener && IsOpen()) event(*entry->listener);
  }
}

void Lift(int id, void (InputListener::*targetedEnd)(const Touch&)) {
  // Taken out before anyone is told: within the handlers the finger already counts as up and its
  // id is free, and LiftAllFingers gets nearer its end with each call.
  const auto lifted = fingers.extract(id);
  if (!lifted) return;
  const Finger& finger = lifted.mapped();
  const Touch touch{id, finger.location};
  Tell(finger.claimants, [&](InputListener& listener) { (listener.*targetedEnd)(touch); });
  if (!finger.reachesMultiTouch) return;
  Tell(multiTouch, [&](InputListener& listener) { listener.ccTouchesEnded({&touch, 1}); });
}

}  // namespace

void AddTargeted(InputListener* listener, int priority, bool swallows) {
  Insert(targeted, {listener, priority, swallows});
}

void AddMultiTouch(InputListener* listener, int priority) {
  Insert(multiTouch, {listener, priority});
}

void RemoveTouchListener(InputListener* listener) {
  Remove(targeted, listener);
  Remove(multiTouch, listener);
}

void AddBackKey(InputListener* listener) { Insert(backKey, {listener}); }
void RemoveBackKey(InputListener* listener) { Remove(backKey, listener); }

int FingerDown(Vec2 location) {
  Touch touch{0, location};
  while (fingers.contains(touch.id)) ++touch.id;
  Finger& finger = fingers[touch.id] = {location};

  for (const auto& entry : Entries(targeted)) {
    if (!entry->listener || !IsOpen() || !entry->listener->ccTouchBegan(touch)) continue;
    finger.claimants.push_back(entry);
    if (entry->swallows) return touch.id;
  }
  // Asked again after the claims, since a targeted listener may have begun a scene change.
  // Multi-touch then hears neither the start of this finger nor, later, its end.
  finger.reachesMultiTouch = IsOpen();
  Tell(multiTouch, [&](InputListener& listener) { listener.ccTouchesBegan({&touch, 1}); });
  return touch.id;
}

void FingerMove(int id, Vec2 location) {
  const auto found = fingers.find(id);
  if (found == fingers.end() || found->second.location == location) return;
  Finger& finger = found->second;
  finger.location = location;
  const Touch touch{id, location};
  Tell(finger.claimants, [&](InputListener& listener) { listener.ccTouchMoved(touch); });
  if (!finger.reachesMultiTouch) return;
  Tell(multiTouch, [&](InputListener& listener) { listener.ccTouchesMoved({&touch, 1}); });
}

void FingerUp(int id) { Lift(id, &InputListener::ccTouchEnded); }

void LiftAllFingers() {
  while (!fingers.empty()) Lift(fingers.begin()->first, &InputListener::ccTouchCancelled);
}

bool IsFingerDown(int id) { return fingers.contains(id); }

void DisownFingers() {
  // The finger stays in the map with its location, so its id remains taken until it lifts, but its
  // claims are dropped.
  for (auto& [id, finger] : fingers) finger = {finger.location};
}

void BackKey() {
  Tell(backKey, [](InputListener& listener) { listener.keyBackClicked(); });
}

}  // namespace engine::input
