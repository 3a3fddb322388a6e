#pragma once
// The spawner releases two bursts of six small viruses from its head, flying upwards; they count for the
// level and drop no kill coins.
#include <string>

#include "engine/tween/Tween.h"
#include "game/battle/viruses/VenomCommon.h"

class VenomSpawner : public VenomCommon {
public:
    // What one spawner life releases at most (the level's pools are filled for it).
    static constexpr int kChildRow = 16;
    static constexpr int kChildren = 6 * 2;

    float _spawnPeriod = 5;
    int _divideID = kChildRow;
    float _spawningTimeInterval = 0.5f;
    int _spawnCount = kChildren / 2;
    int _spawnPeriodCount = 2;
    float _spawnRandomAngle = 45;

    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    void Pause() override;
    void Continue() override;
    void Clean() override;

    void SpawnChildren();
    void SpawnChild();
    /// In the bottom fifth of the screen: no children come out there.
    bool checkBounds() const;
    bool IsSpawning() const { return m_spawningSeq.IsActive(); }
    bool IsSpawningPaused() const { return _isSpawningPaused; }

protected:
    void Awake() override;
    void Update() override;
    void OnDie() override;
    void SetRotate() override;
    void SetMovingPos(engine::Vec3 delta) override;

private:
    engine::Transform* Body = nullptr;
    engine::Transform* Head = nullptr;
    std::string _bodyPath = "Parent/Body", _headPath = "Parent/Head";
    float _spawningSpeed = 1;
    float _preMoveSpeed = 1;
    bool _isSpawningPaused = false;
    engine::Sequence m_spawningSeq;
    engine::Sequence m_preMoveSeq;
};
