// Turns real time into fixed steps, whatever the display's rate.
#pragma once

namespace host {

class StepClock {
 public:
  // The steps to run now that this much more time has passed.
  int stepsAfter(double seconds);
  double secondsToNextStep() const;

 private:
  double owed_ = 1;  // In steps.
};

}  // namespace host
