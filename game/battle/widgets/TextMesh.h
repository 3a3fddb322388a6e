#pragma once
// Sprite text of a virus's hit count: one sprite renderer per glyph ("bingdu_" + character), centred,
// shrinking as the text grows. Glyphs are made only for a longer text than ever before and then reused.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/widgets/TextMeshChar.h"

namespace engine {
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace engine

class TextMesh : public engine::Component {
public:
    TextMesh() { _wantsUpdate = _wantsLateUpdate = false; }

    std::string atlas = "GameAtlas/MainAtlas";
    engine::SpriteRenderer* target = nullptr;
    engine::Transform* parent = nullptr;
    float padding = 0.3f;
    int fontSize = 0;
    std::string strValue;
    std::array<float, 5> sizeFloats{0.5f, 0.4f, 0.3f, 0.23f, 0.2f};

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

    void SetSortingOrder(int order);
    void Parse(const std::string& text);

    const std::vector<TextMeshChar>& glyphs() const { return _list; }

private:
    const engine::Sprite* Glyph(char c) const;
    void SetTextMeshData(char c, TextMeshChar& glyph, engine::SpriteRenderer* renderer);
    void ChangeTextMesh(char c, int index);
    void SortList();

    std::vector<TextMeshChar> _list;
    engine::Transform* _tran = nullptr;
    int _order = 0;
    std::string _targetPath = "target";
    std::string _parentPath = "parent";
};
