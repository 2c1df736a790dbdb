// The week's weapon at a fifth off, and the stock counter that runs down with the hours.
#pragma once

namespace weekly_offer {

// Four to a month, by the day of the month; the last takes the days that are left.
int Week(int day);

int Weapon();
// Reads the stored offer, and draws the very first one.
void Load();
// Starts a new week if one has begun, and drains the stock for the hours since the last visit.
void Visit(int day, int hour);
// A stock that runs out is filled up again, as an encore.
void OnSaleMin(int count);

}  // namespace weekly_offer
