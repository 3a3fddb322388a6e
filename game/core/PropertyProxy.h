#pragma once
// "PROPERTY": the upgrade panel's offers. Each time the panel opens it decides whether a free upgrade
// is offered for a rewarded video and whether a fully upgraded side weapon is offered for a trial, and
// keeps the count of opened side weapons in line with the level. The offers live in the game state
// (FreeUpGradeIndex, TempWeaponID, MaxWeaponState) and are not saved.
#include <functional>
#include <vector>

#include "engine/mvc/Proxy.h"
#include "engine/time/Random.h"

class PropertyProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "PROPERTY";
    PropertyProxy() : engine::Proxy(NAME) {}

    /// False until the panel has opened once with a side weapon: that first opening makes no offer.
    bool isInit = false;

    /// Opened weapons = rows of "Weapon" unlocked at CurLevel; a change is stored and announced
    /// ("PROPERTY_NEW_WEAPON_TIP").
    void SetOpenWeaopon();
    /// Whether a trial may be offered: not on a boss level failed three times or fewer (which also puts
    /// a trial weapon back to the previous one).
    bool IsBossLevelUse();
    /// Ends the previous trial and maybe offers a new one (state 1 free, 3 for a video).
    void SetMaxWeaponState();
    /// A trial candidate, never the one offered last time; -1 when there is none.
    int GetMaxWeaponID();
    /// True while the weapon's free trial is unused.
    bool IsFreeUse(int weaponId) const;
    /// Withdraws a standing free offer, or maybe makes one when nothing is affordable.
    void SetFreeUpGrade();
    /// Rebuilds the list of upgrades a free offer may pick; true when some exists and none is affordable.
    bool IsCanFreeUpGrade();

    int maxLevelUseRate() const { return _maxLevelUseRate; }
    int preTempWeaponID() const { return _preTempWeaponID; }
    const std::vector<int>& freeUpGradeList() const { return _freeUpGradeList; }

    /// The offers' draws: a uniform integer in [a, b). Tests put a scripted sequence here.
    std::function<int(int, int)> draw = [](int a, int b) { return engine::Random::Range(a, b); };

private:
    /// Puts the weapon from before a trial back on the ship (stored).
    static void RestorePreWeapon();

    int _maxLevelUseRate = 0;
    int _preTempWeaponID = -1;
    std::vector<int> _freeUpGradeList;
};
