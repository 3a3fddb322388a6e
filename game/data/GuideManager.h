#pragma once
// Points the upgrade panel at an affordable fire-power or fire-rate upgrade, each at most once a day.
class GuideManager {
public:
    static GuideManager& Instance();

    /// Hints may show (set after a result once the tutorial is finished).
    static inline bool Start = false;
    int FireSpeedCost = 5;
    int FirePowerCost = 5;
    /// Hint already shown today (keys "FireSpeedGuide", "FirePowerGuide"; stored 1 = true).
    bool FireSpeedGuide = false;
    bool FirePowerGuide = false;

    void InitGuide();
    void InitStart();
    /// 0 none, 1 the fire-power hint, 2 the fire-rate hint.
    int IsGuideToUpgrade() const;
    bool HasGuideTips() const { return IsGuideToUpgrade() != 0; }
    void SetGuideFirePower(bool v);
    void SetGuideFireSpeed(bool v);
    void CleanGuideStatus();

    void ResetState() {
        Start = false;
        *this = GuideManager();
    }
};
