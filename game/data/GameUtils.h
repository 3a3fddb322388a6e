#pragma once
// Unit numbers (values with a power-of-ten suffix, as tables store and screens show them), the game's
// time helpers, a few transform helpers and the screens' slide and number-roll tweens.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/tween/Tween.h"
#include "game/data/DateTime.h"

namespace engine {
class RectTransform;
class Transform;
}

/// A value split into mantissa and power-of-ten unit.
struct UnitNumber {
    float Value = 0;   // mantissa
    int Number = 0;    // exponent of ten, a multiple of 3
    std::string Name;  // suffix of the exponent

    /// The mantissa's general text followed by the suffix.
    std::string ToString() const;
};

class GameUtils {
public:
    /// Suffix of exponent 0, 3, ..., 27; empty for any other exponent.
    static const std::string& UnitName(int exponent);
    /// Exponent of a suffix letter; -1 when the letter is not a suffix.
    static int UnitExponent(char suffix);

    /// "1.5K" -> 1500. Malformed or empty text logs an error and gives 0.
    static float UnitToFloat(std::string_view text);
    /// The same without logging; empty for malformed or empty text or a result that is not finite.
    static std::optional<float> TryUnitToFloat(std::string_view text);
    /// 1500 -> "1.5K", 1999 -> "1.9K": the value's decimal digits cut (never rounded) to one decimal.
    static std::string FloatToUnit(float value);
    /// Compact text of an offline coin count ("1.0K", "2.5Y").
    static std::string CoinParse(int n);
    static int HitCountParse(float v);
    static int Compare(const UnitNumber& a, const UnitNumber& b);
    static UnitNumber UnitSub(const UnitNumber& a, const UnitNumber& b);
    /// Splits a value into mantissa and unit as FloatToUnit does, without cutting the mantissa.
    static UnitNumber ToUnitNumber(float value);

    /// Round to the nearest integer, halves to even (the game's rounding, not std::round).
    static double RoundHalfEven(double x);
    /// Truncate toward zero into int, saturating at the int range (NaN gives 0).
    static int TruncToInt(double x);

    static std::string ParseSecondToHHMMSS(int s);
    /// Hours and minutes of s seconds ("24:00" for 86400).
    static std::string ParseSecondToMMSS(int s);
    /// Seconds from now to the next 05:00 local time.
    static double GetNextDayTime();
    /// Unix milliseconds of a local date-time.
    static std::int64_t GetTimestamp(DateTime t);
    /// Local date of today + days at hour:00:00.
    static DateTime GetTargetTime(int days, int hour);
    static std::string ParseMillisecond(int ms);

    /// Side of a side weapon: 1 for index 0, -1 for index 1.
    static int GetDir(int i) { return 1 - 2 * i; }
    static float GetDir(float i) { return 1.0f - 2.0f * i; }
    template <class T>
    static bool IsArryNullOrEmpty(const std::vector<T>* values) {
        return values == nullptr || values->empty();
    }
    template <class T>
    static bool IsArryNullOrEmpty(const std::vector<T>& values) {
        return values.empty();
    }
    static void DebugLogArr(const std::vector<int>& values, std::string_view separator);

    /// Local position zero, local scale one, no local rotation.
    static void InitTranLocal(engine::Transform& t);
    /// Local position zero, no world rotation, local scale one.
    static void SetTranOrigin(engine::Transform& t);
    /// A rect transform's two corner offsets zero, so it fills its parent's anchored area (nothing for a
    /// plain transform).
    static void SetUIStretch(engine::Transform& t);
    /// The grey look of disabled buttons and locked items.
    static engine::Material GetGrayMaterial() { return engine::Material::Grey; }
    /// Slide-in: the rect jumps by (dx, dy) and moves back to where it was over `duration` s after
    /// `delay` s, overshooting a little (out-back); the tween is killed when complete.
    static engine::Tween SetDOAnchorPosIn(engine::RectTransform& rect, float dx, float dy, float duration, float delay);
    /// Slide-out: the rect moves to (x, y) over `duration` s after `delay` s, out-back, killed when complete.
    static engine::Tween SetDOAnchorPosOut(engine::RectTransform& rect, float x, float y, float duration, float delay);
    /// A number rolling from `from` to `to` over `duration` s, fed to `setter` every frame; the tween is
    /// kept after it completes (it can be restarted).
    static engine::Tween RollNumber(float from, float to, float duration, std::function<void(float)> setter);
};

/// Small date helpers; nothing in the game relies on them.
class DateUtil {
public:
    static DateUtil& Instance();
    /// Today 00:00 for a negative hour, tomorrow 00:00 above 23, else today at that hour (local).
    DateTime parseDateTimeByHour(int hour) const;
    DateTime parseDateTimeByDay(DateTime t, int days) const { return t.AddDays(days); }
    bool IsSameDay(DateTime a, DateTime b) const {
        return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
    }
};
