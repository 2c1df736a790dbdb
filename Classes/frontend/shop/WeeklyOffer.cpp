/*
 * Keeps the week's offer and its stock counter in SavedState. Load must come before Visit, which
 * may draw a new weapon and then has OnSaleMin take off the sales of the past hours and save. A
 * purchase of the offer in the shop ends in OnSaleMin too.
 */
#include "frontend/shop/WeeklyOffer.h"

#include "core/SavedState.h"
#include "core/Weapons.h"
#include "engine/base/System.h"

namespace weekly_offer {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kLastWeek = 3;
constexpr int kLastDay = 31;
constexpr int kHoursPerDay = 24;
constexpr int kWeeksStock = 200;
constexpr int kEncoreStock = 100;
constexpr int kMostSoldPerHour = 3;

void Draw() {
  SavedState::s_ShopOnSell[0] = kWeeklyOffers[engine::RandomBelow(kWeeklyOffers.size())];
}

// Stored numbers can be anything.
int HourOfMonth(int day, int hour) {
  return std::clamp(day, 0, kLastDay) * kHoursPerDay + std::clamp(hour, 0, kHoursPerDay);
}

}  // namespace

int Week(int day) { return std::min(day / kDaysPerWeek, kLastWeek); }

int Weapon() { return SavedState::s_ShopOnSell[0]; }

void Load() {
  SavedState::LoadOnSale();
  if (Weapon() == 0) Draw();
}

void Visit(int day, int hour) {
  int since = HourOfMonth(SavedState::s_OnSaleDay, SavedState::s_OnSaleHour);
  if (Week(day) != Week(SavedState::s_OnSaleDay)) {
    Draw();
    SavedState::s_OnSaleTimes = 1;
    SavedState::s_OnSaleNum = kWeeksStock;
    // Only hours of the new week count: a first visit on day 8 at 3 o'clock starts at 7 * 24 = 168
    // and drains 195 - 168 = 27 hours.
    since = HourOfMonth(Week(day) * kDaysPerWeek, 0);
  }
  SavedState::s_OnSaleDay = day;
  SavedState::s_OnSaleHour = hour;

  int sold = 0;
  for (; since < HourOfMonth(day, hour); ++since) sold += engine::RandomBelow(kMostSoldPerHour + 1);
  OnSaleMin(sold);
}

void OnSaleMin(int count) {
  int& stock = SavedState::s_OnSaleNum;
  Gain(stock, -count);
  if (stock <= 0) {
    // A stock of 0 becomes 100 and one of -5 would become 95, so the result stays between 1 and
    // 100.
    stock = kEncoreStock + stock % kEncoreStock;
    SavedState::s_OnSaleTimes = 0;
  }
  SavedState::SaveOnSale();
}

}  // namespace weekly_offer
