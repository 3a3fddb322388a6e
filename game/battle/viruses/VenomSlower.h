#pragma once
// The slower draws a beam to the ship while the ship is within its scan range and slows the ship's
// follow speed; every slower holds the ship under its own key.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/battle/viruses/VenomCommon.h"

class LineSprite;
class Player;
class VenomScanner;

class VenomSlower : public VenomCommon {
public:
    float _scanSmallestRadius = 2;
    /// The ship holds each slower under "VenomSlower_" and the object's id.
    static constexpr std::string_view KEY_PREFIX = "VenomSlower_";
    static constexpr size_t KEY_LENGTH_MAX = KEY_PREFIX.size() + std::numeric_limits<std::uint64_t>::digits10 + 1;

    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    void Pause() override;
    void Continue() override;

    void OnTargetStay(engine::GameObject* object);
    void OnRemoveTarget(engine::GameObject* object);
    void OnProcessTarget();
    void RecoverPlayerSpeed();

    /// The scan radius for `generations`: 3.5, 5, then 2 per generation.
    static float ScanRadiusFor(int generations, float smallest = 2);
    Player* SlowPlayer() const { return _slowPlayer; }
    const std::string& SlowKey() const { return _key; }
    LineSprite* Beam() const { return Line; }
    VenomScanner* GetScanner() const { return Scanner; }

protected:
    void Awake() override;
    void Update() override;
    void OnDie() override;

private:
    LineSprite* Line = nullptr;
    std::string _linePath = "Beam";
    VenomScanner* Scanner = nullptr;
    Player* _slowPlayer = nullptr;
    std::uint64_t _instanceId = 0;
    std::string _key;  // "VenomSlower_" + instance id, made once
};
