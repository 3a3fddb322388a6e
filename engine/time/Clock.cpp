/*
 * Converts between calendar dates, milliseconds and ticks, and keeps the one current clock that
 * the rest of the program reads. Date arithmetic goes through a millisecond count: AddDays and
 * WithTime convert with MsFromDate and come back through DateFromMs, which normalises the fields
 * and refills dayOfWeek. SystemClock asks the operating system for time and offset, while
 * FixedClock moves only by the amounts it is given.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

std::unique_ptr<Clock>& CurrentSlot() {
    // Never destroyed, so that code running during exit can still read the time.
    static auto* clock = new std::unique_ptr<Clock>(std::make_unique<SystemClock>());
    return *clock;
}

// Rounds towards minus infinity where plain division rounds towards zero: FloorDiv(-1, 1000) is
// -1, not 0. Times before 1970 need this to land in the right day or second.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

Clock& Clock::Current() { return *CurrentSlot(); }

void Clock::Install(std::unique_ptr<Clock> clock) {
    // The slot must always hold a clock, because Current dereferences it unchecked. The assignment
    // below destroys the previous clock, so references to it end here.
    if (!clock) clock = std::make_unique<SystemClock>();
    CurrentSlot() = std::move(clock);
}

void Clock::UseSystem() { Install(nullptr); }

std::int64_t Clock::UtcMsFromLocalMs(std::int64_t localMs) const {
    // The offset belongs to a UTC instant; a second look settles it across a zone change.
    std::int64_t guess = localMs - static_cast<std::int64_t>(UtcOffsetMinutesAt(localMs)) * 60'000;
    return localMs - static_cast<std::int64_t>(UtcOffsetMinutesAt(guess)) * 60'000;
}

// Calendar conversions after Howard Hinnant's days_from_civil / civil_from_days.
std::int64_t Clock::DaysFromCivil(int year, int month, int day) {
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Months count from March (0) to February (11), putting the leap day last in the year. April
    // is 1, and (153 * 1 + 2) / 5 gives the 31 days of March before it.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t Clock::MsFromDate(const LocalDateTime& d) {
    return DaysFromCivil(d.year, d.month, d.day) * kMillisecondsPerDay +
           ((static_cast<std::int64_t>(d.hour) * 60 + d.minute) * 60 + d.second) * 1000 + d.millisecond;
}

LocalDateTime Clock::DateFromMs(std::int64_t ms) {
    const std::int64_t days = FloorDiv(ms, kMillisecondsPerDay);
    // Floored days keep this within 0..86399999, even for negative ms.
    std::int64_t rest = ms - days * kMillisecondsPerDay;

    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;

    LocalDateTime d;
    d.year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    d.month = static_cast<int>(month);
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    d.second = static_cast<int>(rest % 60);
    rest /= 60;
    d.minute = static_cast<int>(rest % 60);
    d.hour = static_cast<int>(rest / 60);
    // 1970-01-01 was a Thursday.
    d.dayOfWeek = static_cast<int>(days + 4 - 7 * FloorDiv(days + 4, 7));
    return d;
}

std::int64_t Clock::MsFromTicks(std::int64_t ticks) { return FloorDiv(ticks - kUnixEpochTicks, kTicksPerMillisecond); }

LocalDateTime Clock::AddDays(const LocalDateTime& d, int days) {
    return DateFromMs(MsFromDate(d) + static_cast<std::int64_t>(days) * kMillisecondsPerDay);
}

LocalDateTime Clock::WithTime(const LocalDateTime& d, int hour, int minute, int second) {
    LocalDateTime r = d;
    r.hour = hour;
    r.minute = minute;
    r.second = second;
    r.millisecond = 0;
    // The round trip carries overflow: hour 24 becomes 00:00 on the next day.
    return DateFromMs(MsFromDate(r));
}

LocalDateTime Clock::NextDailyTime(const LocalDateTime& now, int hour) {
    return WithTime(now.hour >= hour ? AddDays(now, 1) : now, hour);
}

std::int64_t SystemClock::UtcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetMinutesAt(std::int64_t utcMs) const {
    std::time_t t = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

void FixedClock::Advance(double seconds) {
    // NaN or infinity would stay in _fractionMs for good, and has no valid integer conversion.
    if (!std::isfinite(seconds)) return;
    const double total = _fractionMs + seconds * 1000.0;
    // A hair of tolerance so that summed frame steps land on whole milliseconds.
    const double whole = std::floor(total + 1e-6);
    _ms += static_cast<std::int64_t>(whole);
    // Steps of 16.667 ms add 16, 17 and 17, making 50. The remainder can be slightly negative
    // after the tolerance rounds up.
    _fractionMs = total - whole;
}

}  // namespace engine
