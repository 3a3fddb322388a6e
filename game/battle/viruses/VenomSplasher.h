#pragma once
// The splasher splits into three: the two children of a split and a third one flying straight up.
#include "game/battle/viruses/VenomCommon.h"

class VenomSplasher : public VenomCommon {
public:
    float RotatePeriod1 = 7;
    float RotatePeriod2 = 13;

    void Deserialize(const nlohmann::json& fields) override;

protected:
    void StartDivide() override;
    void SetRotate() override;
};
