#pragma once
// A sprite lookup by key, filled from the resource's parallel lists "Keys" and "Sprites" (sprite paths)
// when Init is called. Nothing in the game calls Init, so in the running game the map stays empty.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

class MultiplySprite : public engine::Component {
public:
    MultiplySprite();
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override {}

    /// Builds SpriteDic anew from the pairs (Keys[i], Sprites[i]); a key without a sprite maps to none.
    void Init();

    std::vector<std::string> Keys;
    std::vector<std::string> Sprites;  // "Atlas/name" paths
    std::map<std::string, const engine::Sprite*> SpriteDic;
};
