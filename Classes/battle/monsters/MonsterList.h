// The monsters of a battle, in the order in which they came.
#pragma once

#include <memory>
#include <vector>

#include "battle/monsters/MonsterInfomation.h"

// A boss's death empties the list in the middle of whatever walk dealt the blow. So a walk looks at
// the list afresh at every turn, and the records of an emptied list are freed only at the next
// sweep:
//
//   for (MonsterInfomation& monster : monsters) MonsterBeAttack(&monster, damage, kind);
class MonsterList {
  using Records = std::vector<std::unique_ptr<MonsterInfomation>>;

 public:
  struct End {};
  struct Walk {
    MonsterInfomation& operator*() const { return *(*records)[index]; }
    void operator++() { ++index; }
    bool operator==(End) const { return index >= records->size(); }

    const Records* records;
    std::size_t index;
  };

  Walk begin() const { return {&records_, 0}; }
  End end() const { return {}; }
  bool empty() const { return records_.empty(); }
  int size() const { return static_cast<int>(records_.size()); }
  MonsterInfomation& operator[](int index) const { return *records_[index]; }

  MonsterInfomation& add() { return *records_.emplace_back(std::make_unique<MonsterInfomation>()); }

  // Frees the record at once: the caller's walk must end here.
  void erase(const MonsterInfomation& monster) {
    std::erase_if(records_, [&](const auto& record) { return record.get() == &monster; });
  }

  // Leaves every record blank and dead, which takes its bar and effects off the map.
  void clear() {
    for (auto& record : records_) {
      *record = {};
      record->alive = false;
      retired_.push_back(std::move(record));
    }
    records_.clear();
  }

  // For a moment when no walk is under way.
  void sweep() { retired_.clear(); }

 private:
  Records records_;
  Records retired_;
};
