// A clock that always answers the date it was given.
#pragma once

#include "platform/clock.h"

namespace ledgora::testing {

class FixedClock : public Clock {
public:
    explicit FixedClock(CalendarDate today) : today_(today) {}
    CalendarDate Today() const override { return today_; }
    void Set(CalendarDate today) { today_ = today; }

private:
    CalendarDate today_;
};

}  // namespace ledgora::testing
