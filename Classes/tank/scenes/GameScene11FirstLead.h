// The tutorial: five guided lessons on an empty field, in a tank that nothing can harm.
#pragma once

#include "tank/scenes/Battlefield.h"

namespace tank {

class KVFriendTank;

class GameScene11FirstLead : public Battlefield {
 public:
  // Numbered as their speech boxes and arrows are.
  enum Lesson { kDrive = 1, kShoot, kAirStrike, kAlly, kExit, kFinished };

  static engine::Scene* scene() { return SceneWith(create()); }
  static GameScene11FirstLead* create() { return engine::MakeAndInit<GameScene11FirstLead>(); }
  // Null unless the tutorial is running.
  static GameScene11FirstLead* sharedGameScene11FirstLead() {
    return dynamic_cast<GameScene11FirstLead*>(current());
  }
  bool init();

  Lesson lesson() const { return lesson_; }
  bool isUnderWay() const override { return lesson_ != kFinished; }

  void myTouchDelegateBegan(engine::Touches touches) override;
  void myTouchDelegateMove(engine::Touches touches) override;
  void myTouchDelegateEnded(engine::Touches touches) override;

 private:
  void addInstructor();
  void addButtons();
  void breakLead();
  void skillPlane() override;
  void skillTank() override;

  void move();
  // Each begins the lesson of its number.
  void stepOne();
  void stepTwo();
  void stepThree();
  void stepFour();
  void stepFive();
  void finish();

  void begin(Lesson lesson);
  void dialogLead(Lesson lesson);
  void fingerLead(Lesson lesson);
  void sendIn(int count);

  Lesson lesson_ = kDrive;
  Enemies reserve_;
  engine::Weak<KVFriendTank> helper_;
  engine::Ref<engine::Sprite> arrow_;
};

}  // namespace tank
