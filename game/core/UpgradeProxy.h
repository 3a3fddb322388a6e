#pragma once
// "MAIN": the paid and the free upgrades of the main gun (fire speed, fire power), the coin system (coin
// value, offline earnings) and the current side weapon (its two properties). Works out the price, takes
// the coins, raises the level (saved at once), plays the sound and the effect, reports, and counts the
// upgrade for the daily tasks.
//
//   auto* up = GameFacade::Instance().RetrieveProxy<UpgradeProxy>(UpgradeProxy::NAME);
//   if (up->MainUpGradeByCoin(1)) ...   // one fire-power level for its price
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/mvc/Proxy.h"

/// One upgrade step: its price in coins, the level setter to call (none for side weapons and for
/// indexes other than 0 and 1) and which of the two properties it is.
struct UpGradeVO {
    float cost = 0;
    std::function<void(int)> onUpGrade;
    int weaponIndex = 0;
};

/// Upgrade kinds as the reports name them.
enum class UpgradeType : int { FireSpeed = 0, FirePower = 1, WeaponProperty_1 = 2, WeaponProperty_2 = 3, Gold = 4, OffLine = 5 };

const char* UpgradeTypeName(UpgradeType type);

class UpgradeProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "MAIN";
    UpgradeProxy() : engine::Proxy(NAME) {}

    /// Where the coin-system effect plays (z 0); the command sets it from the main screen's collector.
    engine::Vec2 upgradeCoinEffPos{};

    // ---- Steps and prices ---------------------------------------------------------------------------
    /// 0 fire speed, 1 fire power: the price as it reads after its unit-number text.
    UpGradeVO GetMainUpGradeVO(int index) const;
    /// 0 coin value, 1 offline earnings.
    UpGradeVO CoinUpGrade(int index) const;
    /// Property 0 or 1 of the current side weapon; cost 0 without a side weapon.
    UpGradeVO WeaponUpgrade(int index) const;

    /// The step is at its top level (or there is nothing to upgrade): no further level exists.
    static bool IsMainTop(int index);
    static bool IsCoinTop(int index);
    static bool IsWeaponTop(int index);

    // ---- Upgrades ---------------------------------------------------------------------------------
    // Paid: refused (false, nothing changes) for an index other than 0 or 1, at the top level, without
    // a side weapon, or when the coins do not reach the price. Free: the offer is used up either way;
    // the level is raised unless it is refused for the same reasons (the price aside).
    bool MainUpGradeByCoin(int index);
    bool MainUpGradeByFree(int index);
    bool CoinUpGradeByCoin(int index);
    bool CoinUpGradeByFree(int index);
    bool WeaponUpGradeByCoin(int index);
    bool WeaponUpGradeByFree(int index);

    /// Applies a step: sound, effect, level + 1, "TASK_UPGRADE", report.
    void MainUpGrade(const UpGradeVO& vo, bool byVideo) { Apply(Kind::Main, vo, byVideo, true); }
    void CoinUpGrade(const UpGradeVO& vo, bool byVideo) { Apply(Kind::Coin, vo, byVideo, true); }
    void WeaponUpGarde(const UpGradeVO& vo, bool byVideo) { Apply(Kind::Weapon, vo, byVideo, true); }

    /// A free upgrade was used or refused: no offer stands, and the count of the next returns is 2.
    void SetFreeUpGrade();

    /// The upgrade effect at a position with a uniform scale.
    void ShowEffect(engine::Vec3 position, float scale);
    /// At the ship: (0, its local y, 0), scale 3.5.
    void ShowEffect();

    void SendMainDataAnalysis(bool byVideo, const UpGradeVO& vo);
    void SendCoinDataAnalysis(bool byVideo, const UpGradeVO& vo);
    void SendWeaponDataAnalysis(bool byVideo, const UpGradeVO& vo);

private:
    enum class Kind { Main, Coin, Weapon };
    UpGradeVO Step(Kind kind, int index) const;
    static bool IsTop(Kind kind, int index);
    bool ByCoin(Kind kind, int index);
    bool ByFree(Kind kind, int index);
    /// `raise` false: the level was raised already (a paid step saves the level before the coins).
    void Apply(Kind kind, const UpGradeVO& vo, bool byVideo, bool raise);
    static void RaiseLevel(Kind kind, const UpGradeVO& vo);
};
