#pragma once
// The healer links itself to up to three injured viruses its scanner finds and heals each by 2 % of its
// maximum every half second.
#include <array>
#include <string>
#include <vector>

#include "game/battle/viruses/VenomCommon.h"

class LineSprite;
class VenomHealer;
class VenomScanner;

/// One heal link from a healer to a target.
class HealerModule {
public:
    float HealRating = 0;
    VenomHealer* Master = nullptr;
    VenomCommon* Target = nullptr;
    float HealPeriod = 0.5f;
    float HealFactor = 1;

    HealerModule() = default;
    /// Starts a link drawn with `line` (null: no picture).
    void Start(VenomHealer& healer, VenomCommon& target, LineSprite* line, float rating);
    void Update();
    void Heal();
    void UpdateLinePos();
    void Destroy();

    bool GetIsTargetDie() const;
    bool GetIsTargetFullHitCount() const;
    float GetTargetDistanceSqr() const;
    LineSprite* Line() const { return _lineRenderer; }
    float HealTimer() const { return _healTimer; }

private:
    LineSprite* _lineRenderer = nullptr;
    float _healTimer = 0;
};

class VenomHealer : public VenomCommon {
public:
    static constexpr int kMaxHealCount = 3;
    static constexpr float kHealRating = 0.02f;

    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    void Pause() override;
    void Continue() override;

    void OnTargetStay(engine::GameObject* object);
    void OnRemoveTarget(engine::GameObject* object);
    void StartHealing();
    void RemoveTargetHealer(size_t index);
    void ClearHealerModules();

    int LinkCount() const { return _count; }
    const HealerModule& Link(int i) const { return _healerModules[static_cast<size_t>(i)]; }
    VenomScanner* GetScanner() const { return Scanner; }

protected:
    void Awake() override;
    void OnDie() override;

private:
    LineSprite* FreeLine();

    VenomScanner* Scanner = nullptr;
    engine::Transform* LineTran = nullptr;  // holder of the link pictures
    std::string _linePath = "Links";
    std::vector<LineSprite*> _lines;
    std::array<HealerModule, kMaxHealCount> _healerModules{};
    int _count = 0;
    float _healFactor = 1;
};
