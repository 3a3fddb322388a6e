/*
 * Converts numbers, durations and dates into the forms the game shows, and offers small helpers
 * for transforms and tweens. Large numbers are handled as a value plus a power of ten that is a
 * multiple of three; parsing and printing both work on decimal digits, so that a printed amount
 * does not slip by one step through float division. The time functions take the current moment
 * from GameClock in local time. Apart from the DateUtil singleton and the unit table, nothing here
 * keeps state between calls.
 */
#include "game/data/GameUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameClock.h"
#include "game/data/GameData.h"

namespace {
// The index is the exponent divided by 3: "K" is entry 1 for 10^3 and "S" is entry 9 for 10^27.
// Entry 0 means no unit, so suffix searches start at 1. Extending the table also means changing
// kMaxUnitExponent and the loop bound in UnitExponent.
const std::string kUnitNames[] = {"", "K", "M", "B", "T", "P", "E", "Z", "Y", "S"};
constexpr int kMaxUnitExponent = 27;

// Shortest decimal that reads back as this float: its digits (no leading zeros) and the power of ten
// of the first digit. The value v > 0 equals 0.d1d2d3... x 10^(exp10 + 1).
void ShortestDigits(float v, std::string& digits, int& exp10) {
    char buf[64];
    // Without a precision argument to_chars gives the shortest text that reads back as the same
    // float: 16300 becomes "1.63e+04", hence digits "163" and exp10 4.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    size_t e = s.find('e');
    std::string_view mant = s.substr(0, e);
    digits.clear();
    for (char c : mant)
        if (c >= '0' && c <= '9') digits.push_back(c);
    exp10 = 0;
    std::string_view ex = s.substr(e + 1);
    bool neg = !ex.empty() && ex.front() == '-';
    // from_chars does not accept a leading plus, so the sign is taken off by hand and applied
    // afterwards.
    if (!ex.empty() && (ex.front() == '-' || ex.front() == '+')) ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), exp10);
    if (neg) exp10 = -exp10;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string GeneralFloat(float v) {
    if (v == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// "{0:f1}": one decimal, halves away from zero, decided on the exact binary value.
std::string Fixed1HalfAway(double x) {
    bool neg = x < 0;
    double a = std::fabs(x);
    char buf[512];
    // Sixty decimals hold a float of 1 or more exactly, so looking at the second decimal alone
    // decides the rounding. The buffer also fits the largest double, with 309 digits before the
    // point.
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, 60);
    std::string s(buf, res.ptr);
    size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    int d1 = s[dot + 1] - '0';
    bool up = s[dot + 2] >= '5';
    if (up) {
        // The carry may run through the whole integer part: 9.96 turns the decimal 9 into 0, then
        // "9" into "0", and a leading "1" makes "10.0".
        if (++d1 == 10) {
            d1 = 0;
            int i = static_cast<int>(intPart.size()) - 1;
            while (i >= 0 && intPart[static_cast<size_t>(i)] == '9') intPart[static_cast<size_t>(i--)] = '0';
            if (i < 0)
                intPart.insert(intPart.begin(), '1');
            else
                ++intPart[static_cast<size_t>(i)];
        }
    }
    std::string out = intPart + "." + static_cast<char>('0' + d1);
    // A small negative value that rounds to zero is shown as "0.0", without a minus.
    if (neg && out != "0.0") out.insert(out.begin(), '-');
    return out;
}

std::string D2(int v) {
    // Negative parts show as "00"; values of 100 and more keep all their digits.
    v = std::max(v, 0);
    std::string s = std::to_string(v);
    if (s.size() < 2) s.insert(s.begin(), '0');
    return s;
}
}  // namespace

std::string UnitNumber::ToString() const { return GeneralFloat(Value) + Name; }

const std::string& GameUtils::UnitName(int exponent) {
    // An exponent outside 0 to 27, or one that is no multiple of 3, gets the empty name instead of
    // an out-of-range read.
    if (exponent < 0 || exponent > kMaxUnitExponent || exponent % 3 != 0) return kUnitNames[0];
    return kUnitNames[exponent / 3];
}

// The match is case-sensitive: 'K' gives 3, while 'k' and digits give -1.
int GameUtils::UnitExponent(char suffix) {
    for (int i = 1; i < 10; ++i)
        if (kUnitNames[i][0] == suffix) return i * 3;
    return -1;
}

std::optional<float> GameUtils::TryUnitToFloat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int exponent = UnitExponent(text.back());
    if (exponent > 0)
        text.remove_suffix(1);
    else
        exponent = 0;
    // Only [-]digits[.digits]: no spaces, signs, exponents or locale separators.
    size_t i = text.empty() || text.front() != '-' ? 0 : 1;
    size_t digits = 0, dots = 0;
    for (size_t j = i; j < text.size(); ++j) {
        if (text[j] >= '0' && text[j] <= '9')
            ++digits;
        else if (text[j] == '.' && dots == 0)
            ++dots;
        else
            return std::nullopt;
    }
    // Refuses inputs such as "-", "." and a bare "K", while ".5" and "5." pass.
    if (digits == 0) return std::nullopt;
    // The decimal value is rounded to float once ("16.3K" is exactly 16300), where a float product of
    // 16.3f and 1000 would land one step below and show as 16.2K.
    std::string full(text);
    full += 'e';
    full += std::to_string(exponent);
    float v = 0;
    auto res = std::from_chars(full.data(), full.data() + full.size(), v);
    // A number too large for float, such as "999999999999S", is refused here rather than returned
    // as infinity.
    if (res.ec != std::errc() || res.ptr != full.data() + full.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Malformed text is logged and read as 0, which the caller cannot tell from a real "0"; use
// TryUnitToFloat where that matters.
float GameUtils::UnitToFloat(std::string_view text) {
    auto v = TryUnitToFloat(text);
    if (!v) {
        engine::Log::Error("UnitToFloat: not a unit number: \"" + std::string(text) + "\"");
        return 0;
    }
    return *v;
}

UnitNumber GameUtils::ToUnitNumber(float value) {
    UnitNumber u;
    // Values below 1 in size stay without a unit, and infinity or NaN becomes 0.
    if (!std::isfinite(value) || std::fabs(value) < 1.0f) {
        u.Value = std::isfinite(value) ? value : 0;
        return u;
    }
    std::string digits;
    int e = 0;
    ShortestDigits(std::fabs(value), digits, e);
    // Integer division rounds the exponent down to a multiple of 3: 16300 has exponent 4, so the
    // unit is K and the value 16.3. Beyond the last unit the value just grows: 1e30 is 1000 S.
    int k = std::min((e / 3) * 3, kMaxUnitExponent);
    u.Number = k;
    u.Name = UnitName(k);
    u.Value = static_cast<float>(static_cast<double>(value) / std::pow(10.0, k));
    return u;
}

std::string GameUtils::FloatToUnit(float value) {
    // The cut works on the decimal digits of the value rather than on a float quotient: 16300 / 1000 is
    // 16.2999992 in float and would show as 16.2K.
    if (!std::isfinite(value)) return "0";
    bool negative = value < 0;
    float a = std::fabs(value);
    if (a < 1.0f) return "0";
    std::string digits;
    int e = 0;
    ShortestDigits(a, digits, e);
    // Integer digits only: values below ten million drop their fraction before the unit is chosen.
    std::string intDigits = digits.substr(0, std::min(digits.size(), static_cast<size_t>(e + 1)));
    // Puts back the zeros that the shortest form dropped: "163" with exponent 4 becomes "16300".
    // With k = 3 the head is "16" and the tail "300", giving "16.3K".
    intDigits.append(static_cast<size_t>(e + 1) - intDigits.size(), '0');
    int k = std::min((e / 3) * 3, kMaxUnitExponent);
    size_t headLen = static_cast<size_t>(e + 1 - k);
    std::string out = negative ? "-" : "";
    out += intDigits.substr(0, headLen);
    std::string tail = intDigits.substr(headLen);
    // The decimal is cut, not rounded, and left out only when the whole tail is zero: 1990 gives
    // "1.9K", 1000 gives "1K" and 1050 gives "1.0K".
    if (tail.find_first_not_of('0') != std::string::npos) {
        out += '.';
        out += tail[0];
    }
    out += UnitName(k);
    return out;
}

std::string GameUtils::CoinParse(int n) {
    if (n >= 10000001) return Fixed1HalfAway(static_cast<float>(n) / 10000000.0f) + "Y";
    if (n >= 1000001) return Fixed1HalfAway(static_cast<float>(n) / 1000000.0f) + "M";
    // The limits start one above the round number, so 1000 stays "1000" and 1001 becomes "1.0K".
    // Unlike FloatToUnit this rounds: 1960 gives "2.0K", not "1.9K".
    if (n >= 1001) return Fixed1HalfAway(static_cast<float>(n) / 1000.0f) + "K";
    return std::to_string(n);
}

// Rounds up, so a remainder of 0.2 still shows as 1; negative values show as 0.
int GameUtils::HitCountParse(float v) { return std::max(0, TruncToInt(std::ceil(static_cast<double>(v)))); }

int GameUtils::Compare(const UnitNumber& a, const UnitNumber& b) {
    // The exponent decides before the value, which is right only for non-negative numbers
    // normalised as ToUnitNumber does.
    if (a.Number != b.Number) return a.Number > b.Number ? 1 : -1;
    if (a.Value == b.Value) return 0;
    return a.Value > b.Value ? 1 : -1;
}

UnitNumber GameUtils::UnitSub(const UnitNumber& a, const UnitNumber& b) {
    int c = Compare(a, b);
    if (c == 0) return UnitNumber{0, 0, ""};
    const UnitNumber& l = c > 0 ? a : b;
    const UnitNumber& s = c > 0 ? b : a;
    double sign = c > 0 ? 1.0 : -1.0;
    double scale = std::pow(10.0, l.Number);
    // Brings the smaller number to the larger one's unit, then rounds the difference to whole base
    // units. For 1.5K minus 900 that is 1.5 - 0.9 = 0.6, or 600 units; being below 1, it is stored
    // as 600 one unit lower. Swapped operands give -600.
    double d = (static_cast<double>(l.Value) - static_cast<double>(s.Value) * std::pow(10.0, s.Number - l.Number)) *
               scale;
    d = RoundHalfEven(d) / scale;
    UnitNumber r;
    if (d < 1) {
        r.Value = static_cast<float>(sign * d * 1000.0);
        r.Number = l.Number - 3;
    } else {
        r.Value = static_cast<float>(sign * d);
        r.Number = l.Number;
    }
    r.Name = UnitName(r.Number);
    return r;
}

double GameUtils::RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

int GameUtils::TruncToInt(double x) {
    if (std::isnan(x)) return 0;
    // Converting an out-of-range double to int is undefined in C++, so the limits and NaN are
    // handled before the cast.
    if (x >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (x <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

std::string GameUtils::ParseSecondToHHMMSS(int s) {
    int h = s / 3600;
    // Minutes left after the full hours: 3725 seconds gives 1 hour, 62 - 60 = 2 minutes and 5
    // seconds, "01:02:05".
    int m = s / 60 - 60 * h;
    int sec = s % 3600 - 60 * m;
    return D2(h) + ":" + D2(m) + ":" + D2(sec);
}

// The two fields are hours and minutes, and the seconds are dropped: 3725 gives "01:02".
std::string GameUtils::ParseSecondToMMSS(int s) {
    int h = s / 3600;
    int m = s / 60 - 60 * h;
    return D2(h) + ":" + D2(m);
}

double GameUtils::GetNextDayTime() {
    DateTime now = GameClock::LocalNow();
    // From the deadline hour on, the target is tomorrow's, so at the exact deadline a full day
    // remains rather than zero.
    DateTime day = now.Hour() >= GameData::DEAD_LINE_HOUR ? now.Date().AddDays(1) : now.Date();
    DateTime target = day.AddHours(GameData::DEAD_LINE_HOUR);
    return static_cast<double>(target.Ticks - now.Ticks) / static_cast<double>(DateTime::TicksPerSecond);
}

std::int64_t GameUtils::GetTimestamp(DateTime t) { return GameClock::UtcMsFromLocal(t); }

DateTime GameUtils::GetTargetTime(int days, int hour) {
    // Days count from today's local midnight, not from now: (1, 5) is 05:00 tomorrow.
    return GameClock::LocalNow().Date().AddDays(days).AddHours(hour);
}

// Shows seconds and hundredths, cutting the last digit: 9050 gives "09:05". Minutes are not split
// off, so 75000 gives "75:00".
std::string GameUtils::ParseMillisecond(int ms) {
    std::string out;
    if (ms <= 9999) out += "0";
    out += std::to_string(ms / 1000);
    out += ":";
    if (ms % 1000 <= 99) out += "0";
    out += std::to_string(ms % 1000 / 10);
    return out;
}

void GameUtils::DebugLogArr(const std::vector<int>& values, std::string_view separator) {
    std::string line;
    for (int v : values) {
        line += std::to_string(v);
        line += separator;
    }
    engine::Log::Info(line);
}

void GameUtils::InitTranLocal(engine::Transform& t) {
    t.SetLocalPosition(engine::Vec3{0, 0, 0});
    t.SetLocalScale(engine::Vec3{1, 1, 1});
    t.SetLocalRotation(0);
}

void GameUtils::SetTranOrigin(engine::Transform& t) {
    t.SetLocalPosition(engine::Vec3{0, 0, 0});
    // Uses SetRotation where InitTranLocal uses SetLocalRotation, so check which one is wanted
    // before swapping the two helpers.
    t.SetRotation(0);
    t.SetLocalScale(engine::Vec3{1, 1, 1});
}

DateUtil& DateUtil::Instance() {
    static DateUtil instance;
    return instance;
}

DateTime DateUtil::parseDateTimeByHour(int hour) const {
    DateTime today = GameClock::LocalNow().Date();
    // Hours outside the day are clamped to its ends: below 0 gives today's midnight, above 23 the
    // next one.
    if (hour < 0) return today;
    if (hour > 23) return today.AddDays(1);
    return today.AddHours(hour);
}

void GameUtils::SetUIStretch(engine::Transform& t) {
    auto* rect = t.gameObject().GetComponent<engine::RectTransform>();
    // An object without a RectTransform is left as it is. Only the offsets are set here; the
    // anchors are not touched.
    if (!rect) return;
    rect->SetOffsetMax({0, 0});
    rect->SetOffsetMin({0, 0});
}

engine::Tween GameUtils::SetDOAnchorPosIn(engine::RectTransform& rect, float dx, float dy, float duration, float delay) {
    // The current position is the destination, read before the rect is moved away. Calling this
    // again while the rect is still travelling would make that halfway point the new home.
    const engine::Vec2 home = rect.anchoredPosition();
    rect.SetAnchoredPosition({home.x + dx, home.y + dy});
    return engine::DOAnchorPos(rect, home, duration).SetDelay(delay).SetEase(engine::Ease::OutBack).SetAutoKill(true);
}

engine::Tween GameUtils::SetDOAnchorPosOut(engine::RectTransform& rect, float x, float y, float duration, float delay) {
    // Here x and y are the target position itself, not an offset as in SetDOAnchorPosIn.
    return engine::DOAnchorPos(rect, {x, y}, duration).SetDelay(delay).SetEase(engine::Ease::OutBack).SetAutoKill(true);
}

engine::Tween GameUtils::RollNumber(float from, float to, float duration, std::function<void(float)> setter) {
    // The getter and the setter run after this function has returned, so they share the running
    // value through a shared_ptr instead of a local variable.
    auto value = std::make_shared<float>(from);
    return engine::Tweens::To<float>([value] { return *value; },
                                     [value, set = std::move(setter)](float v) {
                                         *value = v;
                                         if (set) set(v);
                                     },
                                     to, duration)
        .SetAutoKill(false);
}
