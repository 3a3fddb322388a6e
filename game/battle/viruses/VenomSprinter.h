/*
 * Declares a virus that moves at its common speed times a factor, which a repeating sequence
 * switches between 1 and _sprintFactor. The phase lengths are in seconds, and the three tuning
 * values are defaults that serialized fields may replace.
 */
#pragma once
// The sprinter alternates 1.5 s of normal movement with 1.5 s of sprint at 1.4 times the speed.
#include <string>

#include "engine/tween/Tween.h"
#include "game/battle/viruses/VenomCommon.h"

class VenomSprinter : public VenomCommon {
public:
    float _cd = 1.5f;
    float _sprintDuration = 1.5f;
    float _sprintFactor = 1.4f;

    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    void Pause() override;
    void Continue() override;
    void Clean() override;

    void StartSprint();
    void StopSprint();
    void SetCrossRotate();
    float SpeedFactor() const { return _speedFactor; }

protected:
    void Awake() override;
    void OnDie() override;
    void SetRotate() override { SetCrossRotate(); }
    void SetMovingPos(engine::Vec3 delta) override;
    void ChangeColor(engine::Color color) override;

private:
    void SetSprinting(bool on);

    engine::SpriteRenderer* Cross1 = nullptr;
    engine::SpriteRenderer* Cross2 = nullptr;
    engine::Transform* Trail = nullptr;
    std::string _cross1Path = "Parent/Cross1", _cross2Path = "Parent/Cross2", _trailPath = "Parent/Trail";
    // Kept as a member so that pausing, cleaning and death can reach the running loop.
    engine::Sequence _sprintProcess;
    // Multiplies movement steps; 1 outside a sprint.
    float _speedFactor = 1;
};
