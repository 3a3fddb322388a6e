/*
 * Turns calendar parts into 100-ns ticks and back through a day number that is 0 on 0001-01-01.
 * FromParts goes from parts to day number to ticks; Year, Month and Day floor the ticks to a day
 * number and split it again. Both conversions count years from March, so the leap day comes last
 * in its year, and their shift constants must stay exact opposites.
 */
#include "game/data/DateTime.h"

namespace {
// Days since 0001-01-01 of a civil date (H. Hinnant's algorithm, shifted from 1970).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March 1 gives 0 and February 29 gives 337 + 28 = 365, so no leap-year test is needed here.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;  // 719162: days 0001-01-01..1970-01-01
}

struct Civil {
    std::int64_t y;
    unsigned m, d;
};
Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

std::int64_t DayNumber(std::int64_t ticks) {
    std::int64_t q = ticks / DateTime::TicksPerDay;
    // Division truncates toward zero, so a negative remainder needs one day less: tick -1 belongs
    // to day -1, not day 0.
    if (ticks % DateTime::TicksPerDay < 0) --q;
    return q;
}
}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Normalise the month first so that month 13 means January of the next year.
    std::int64_t y = year;
    std::int64_t m0 = month - 1;
    // Floors for months below 1 as well: month 0 gives m0 = -1, which becomes December of the year
    // before.
    y += m0 >= 0 ? m0 / 12 : (m0 - 11) / 12;
    m0 = ((m0 % 12) + 12) % 12;
    // The day is added as a plain offset from the first of the month, so January 32 lands on
    // February 1.
    std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + (day - 1);
    return DateTime{days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
                    static_cast<std::int64_t>(millisecond) * TicksPerMillisecond};
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(DayNumber(Ticks)).y); }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(DayNumber(Ticks)).m); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(DayNumber(Ticks)).d); }
