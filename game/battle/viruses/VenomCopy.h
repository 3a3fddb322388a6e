#pragma once
// The copier: swallows a nearby virus of fewer generations and, two seconds after it arrives, releases
// a new copier with that virus's hit count. The swallowed virus's kills leave the level's target and the
// new copier's join it.
#include "engine/core/Event.h"
#include "engine/time/Timer.h"
#include "game/battle/viruses/VenomCommon.h"

class VenomScanner;

class VenomCopy : public VenomCommon {
public:
    float _normalDistance = 0.15f;
    float _copyStateDistance = 0.45f;
    float _scanSmallestRadius = 1;
    float _copyStayTime = 6;
    float _copyPowerTime = 2;
    float _copyStartTime = 2;

    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    void Pause() override;
    void Continue() override;
    void Clean() override;

    void TargetStay(engine::GameObject* object);
    /// The swallowed virus has arrived.
    void HandlerCopy();
    void CopyStayCompelte();
    void CantCopyCompelte();
    void CopyCanel();
    void SpawnChild();
    /// Within 2 units of a screen edge.
    bool CheckBounds() const;
    void MoveYTweenDis(float distance);
    /// The "Parent" grows from nothing to its scale.
    void StartApperaAnim();

    bool IsCanTeamrHand() const { return _canTeam; }
    /// May swallow now (the common flag: a copier is itself never swallowed).
    bool GetIsCanCopyNow() const { return _isCanCopy; }
    bool GetIsMoveInit() const { return isMoveInit; }
    /// A swallowed virus is on its way or a copy is being made.
    bool IsCopying() const { return _swallowed != nullptr || _copyPending; }
    VenomScanner* GetScanner() const { return Scanner; }
    const BallVO& CopyTarget() const { return _copyTargetBallVo; }

protected:
    void Awake() override;
    void Update() override;
    void OnDie() override;
    void SetRotate() override {}

private:
    void Listen(bool on);
    void CancelTimers();
    void ResetCopyState();
    /// A copier that dies or starts again with a copy on the way releases it at once.
    void SettlePending();
    /// Back to bouncing after a copy: walls and bullets again, its normal height, a fresh downward angle.
    void ResumeMoving();

    VenomScanner* Scanner = nullptr;
    engine::Transform* Needle1 = nullptr;
    engine::Transform* Needle2 = nullptr;
    std::string _needle1Path = "Parent/Needle1", _needle2Path = "Parent/Needle2";
    bool _canTeam = true;
    BallVO _copyTargetBallVo;
    engine::Vec2 _copySpeed{};
    engine::Timer CopyStartTimer, CopyStatTimer, CantCopyTimer;
    bool isMoveInit = false;
    bool _copyPending = false;  // arrived, copy not yet released
    int _copyGeneration = 0;
    VenomCommon* _swallowed = nullptr;  // on its way
    bool _listening = false;
    bool _cleaning = false;
};
