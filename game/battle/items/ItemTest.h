#pragma once
// A test setting that makes dying viruses drop one chosen item besides their normal drop; the game's own
// scenes hold none.
#include "engine/core/Component.h"
#include "game/data/GameEnums.h"

class ItemTest : public engine::Component {
public:
    ItemKind TestItem = ItemKind::NONE;
    int MinVenomLevel = 3;
    float Chance = 1;

    /// The setting in the scene, if any.
    static inline ItemTest* Instance = nullptr;

    ItemTest() {
        _wantsUpdate = false;
        _wantsLateUpdate = false;
    }
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Deserialize(const nlohmann::json& fields) override;
};
