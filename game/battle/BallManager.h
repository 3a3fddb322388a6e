#pragma once
// The virus facade: everything the rest of the game asks of the viruses goes through here, to the one
// level object of the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/levels/BallVO.h"
#include "game/core/Singleton.h"
#include "game/data/ConfigStructs.h"

namespace engine {
class Transform;
}
class LevelBase;
class LevelCommon;
class VenomCommon;

class BallManager : public Singleton<BallManager> {
public:
    /// Template path of virus kind 0..11; empty for any other id.
    static const std::string& GetVenomPath(int kind);

    void Init(int levelIndex, const LevelStruct& row);
    /// Starts the spawn clock.
    void Start();
    void Invading();
    void Pause();
    void Continue();
    /// The clock stops; the viruses keep moving behind the result screen.
    void Stop();
    void Clean();
    void Divide(engine::Vec3 position, const BallVO& parent);
    VenomCommon* CreateOne(engine::Vec3 position, int rowId, float hitCount, int childFlag);
    engine::Transform* GetBarrierTran();

    float GetCurProgress();
    int GetProgress();
    std::vector<engine::Transform*> GetBarrierTrans();
    void Destroy();
    void DestroyWithOutType(const std::vector<int>& kinds);
    void OnIce(bool /*on*/) {}

    /// The common level (always the level in use once a level was set up).
    LevelCommon& GetLevelCommon() { return *_levelCoomon; }
    LevelBase* GetCurLevel() const { return _curLevel; }

    ~BallManager();
    BallManager(const BallManager&) = delete;
    BallManager& operator=(const BallManager&) = delete;

private:
    friend class Singleton<BallManager>;
    BallManager();

    std::unique_ptr<LevelCommon> _levelCoomon;
    LevelBase* _curLevel = nullptr;
};
