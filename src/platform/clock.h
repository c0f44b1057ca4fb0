// Today's date as the local clock gives it.
#pragma once

namespace ledgora {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate Today() const = 0;
};

// The local date of the machine.
class SystemClock : public Clock {
public:
    CalendarDate Today() const override;
};

}  // namespace ledgora
