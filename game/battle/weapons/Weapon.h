#pragma once
// A mounted side weapon: fires its pattern from a looping timer of game time, the second slot optionally
// half an interval later. The per-kind weapons derive from it.
#include "engine/time/Timer.h"
#include "game/battle/role/RoleBase.h"

class Weapon : public RoleBase {
public:
    void Awake() override { InitAwake(); }

    using RoleBase::Init;
    void SetShooting(bool on) override;
    void SetParent(engine::Transform* parent, int order) override;
    virtual void TimerCancel();
    virtual void OnComplete();
    virtual void Init(int slot, const PlayerVO& vo, engine::Transform* mount);

    /// False for a slot that only shows its pod and never shoots.
    virtual bool Fires() const { return true; }
    bool isRunning() const { return _timer.IsRunning() || _delayTimer.IsRunning(); }
    float delay() const { return _delay; }
    bool isInterval() const { return _isInterval; }
    int slot() const { return _slot; }

protected:
    void StartShotTimer();

    engine::Timer _timer;
    engine::Timer _delayTimer;
    float _delay = 0;
    bool _isInterval = false;
    int _slot = 0;
};
