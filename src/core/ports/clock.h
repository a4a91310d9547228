#pragma once

namespace zindora {

// The time for time stamps: local time as days since 1899-12-30, the fraction being the time
// of day. The desktop and the command-line tool read the system's clock; tests fix the time.
class TClock {
public:
  virtual ~TClock() = default;
  virtual double Now() const = 0;
};

// The system's clock in the local time zone.
class TSystemClock final : public TClock {
public:
  double Now() const override;
};

// A clock that shows the time it is given until it is set again.
class TFixedClock final : public TClock {
public:
  explicit TFixedClock(double time) : Time(time) {}
  double Now() const override { return Time; }

  double Time;
};

// The time of the given clock, or of the system's clock when there is none.
double CurrentTime(const TClock* clock);

}  // namespace zindora
