// Two counters that belong to no one tank: tank numbers, and the player's shells in flight.
#pragma once

namespace tank {

class KVTools {
 public:
  static int getID() { return ++lastId_; }
  static int getBullet() { return shellsInFlight_; }
  static void setBullet(int count) { shellsInFlight_ = count; }
  // With more shells than this in flight, an unimproved cannon holds its fire.
  static constexpr int getToalBullet() { return 3; }
  static void clear() { lastId_ = shellsInFlight_ = 0; }

 private:
  static inline int lastId_ = 0;
  static inline int shellsInFlight_ = 0;
};

}  // namespace tank
