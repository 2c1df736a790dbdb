// The tank game as a host starts it.
#pragma once

#include "engine/app/Application.h"

namespace tank {

class TankApp : public engine::Application {
 public:
  // Forgets whatever an earlier run in this process left behind.
  TankApp();

  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;
};

}  // namespace tank
