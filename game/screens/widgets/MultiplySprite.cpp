/*
 * Reads two parallel lists from the resource and, on Init, turns them into a key-to-sprite map.
 */
#include "game/screens/widgets/MultiplySprite.h"

#include "engine/core/Fields.h"

MultiplySprite::MultiplySprite() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void MultiplySprite::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "Keys", Keys);
    engine::ReadField(fields, "Sprites", Sprites);
}

void MultiplySprite::Init() {
    SpriteDic.clear();
    // Keys sets the count, so surplus sprites are ignored; a repeated key keeps its last pair.
    for (std::size_t i = 0; i < Keys.size(); ++i)
        SpriteDic[Keys[i]] = i < Sprites.size() ? engine::Sprites::Find(Sprites[i]) : nullptr;
}
