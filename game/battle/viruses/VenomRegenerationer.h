#pragma once
// The regenerator heals itself by 1 % of its maximum every half second, from its start to its death.
#include <string>
#include <vector>

#include "game/battle/viruses/VenomCommon.h"

class VenomRegenerationer : public VenomCommon {
public:
    float HealPeriod = 0.5f;
    float HealRating = 0.01f;

    void Deserialize(const nlohmann::json& fields) override;
    void InitState(const BallVO& vo) override;
    float Timer() const { return _timer; }

protected:
    void Awake() override;
    void Update() override;
    void ChangeColor(engine::Color color) override;
    void SetRotate() override;

private:
    engine::Transform* CrossTran = nullptr;
    std::string _crossPath = "Parent/Cross";
    std::vector<engine::SpriteRenderer*> CrossRenderers;
    float _healFactor = 1;
    float _timer = 0;
};
