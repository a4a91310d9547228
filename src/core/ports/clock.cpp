/*
 * Reads the system clock as local time, turns it into days since 1899-12-30 through EncodeDateTime
 * and adds the milliseconds as a fraction of a day; CurrentTime uses the given clock or a shared
 * system clock.
 */
#include "core/ports/clock.h"

#include <chrono>
#include <ctime>

#include "core/base/time_stamp.h"

namespace zindora {

double TSystemClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // A leap second shows as tm_sec 60, so it is clamped to 59.
  const auto time = EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59});
  // Milliseconds only refine the time of day; they never reach a time stamp's text.
  return time ? *time + static_cast<double>(millis < 0 ? 0 : millis) / 86400000.0 : 0;
}

double CurrentTime(const TClock* clock) {
  static const TSystemClock systemClock;
  return clock ? clock->Now() : systemClock.Now();
}

}  // namespace zindora
