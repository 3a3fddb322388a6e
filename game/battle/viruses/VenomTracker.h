#pragma once
// The tracker stretches its tentacles towards the ship when the ship comes within its scan range and
// steers after it until the ship leaves the range.
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/battle/Spares.h"
#include "game/battle/viruses/VenomCommon.h"

class Player;
class VenomScanner;

class VenomTracker : public VenomCommon, public spares::Prepared {
public:
    std::string TentacleSp = "GameAtlas/BattleAtlas/venom_tentacle";
    int TentacleCount = 16;
    float NormalStateRadius = 0.4f;
    float TrackedStateRadius = 0.65f;
    float AnimDuration = 0.3f;
    float AnimInterval = 0.1f;
    float ScanSmallestRadius = 4;
    bool IsShowScannerRadius = false;

    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    void Pause() override;
    void Continue() override;

    void OnPlayerStay(engine::GameObject* object);
    void OnPlayerRemove(engine::GameObject* object);
    void InitTentacles();
    /// A spare tracker makes its tentacles now rather than on its first life.
    void PrepareSpare() override;
    void PlayFindTargetAnim();
    void PlayMissTargetAnim();
    void ClearTentacles();
    bool GetIsTracked() const { return _target != nullptr; }
    bool IsPauseTracking() const { return _isPauseTracking; }
    /// The tentacle facing a direction `degrees` from the tracker's right, of `count`.
    static int FacingTentacle(float degrees, int count);
    engine::Transform* Tentacle(int k) const;
    VenomScanner* GetScanner() const { return Scanner; }

protected:
    void Awake() override;
    void Update() override;
    void ChangeColor(engine::Color color) override;

private:
    void MakeTentacles();

private:
    VenomScanner* Scanner = nullptr;
    engine::Transform* TentacleTran = nullptr;
    engine::Transform* TestScannerRadius = nullptr;
    std::string _tentaclePath = "Parent/Tentacles", _testRadiusPath;
    bool _isTentaclesInited = false;  // made
    bool _isTentaclesPlaced = false;  // set out on a first life
    Player* _target = nullptr;
    std::vector<engine::SpriteRenderer*> _tentacleRenderers;
    bool _isPauseTracking = true;
    engine::Sequence _pauseTrackingTimer;
};
