#include "game/battle/widgets/TextMesh.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void TextMesh::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "atlas", atlas);
    engine::ReadField(fields, "padding", padding);
    engine::ReadField(fields, "target", _targetPath);
    engine::ReadField(fields, "parent", _parentPath);
}

void TextMesh::Awake() {
    _list.clear();
    _tran = &transform();
    if (!target) {
        if (engine::Transform* t = transform().Find(_targetPath)) target = t->gameObject().GetComponent<engine::SpriteRenderer>();
    }
    if (!parent) parent = transform().Find(_parentPath);
    if (!parent) parent = &transform();
    if (target) target->gameObject().SetActive(false);
}

void TextMesh::SetSortingOrder(int order) {
    _order = order;
    if (target) target->sortingOrder += order;
}

const engine::Sprite* TextMesh::Glyph(char c) const {
    return engine::Sprites::Get(atlas + "/bingdu_" + std::string(1, c));
}

void TextMesh::SetTextMeshData(char c, TextMeshChar& glyph, engine::SpriteRenderer* renderer) {
    glyph.renderer = renderer;
    glyph.name = std::string(1, c);
    const engine::Sprite* sp = renderer->sprite();
    const float px = sp ? static_cast<float>(sp->rectW) : 0.0f;
    glyph.wide = px / 100.0f * renderer->transform().localScale().x - padding;
}

void TextMesh::ChangeTextMesh(char c, int index) {
    TextMeshChar& g = _list[static_cast<size_t>(index)];
    if (g.name != std::string(1, c)) {
        g.renderer->SetSprite(Glyph(c));
        g.renderer->gameObject().SetActive(true);
        SetTextMeshData(c, g, g.renderer);
    } else if (!g.renderer->gameObject().activeInHierarchy()) {
        g.renderer->gameObject().SetActive(true);
    }
}

void TextMesh::Parse(const std::string& text) {
    strValue = text;
    fontSize = static_cast<int>(text.size());
    const int count = fontSize;
    if (static_cast<int>(_list.size()) < count) {
        const int have = static_cast<int>(_list.size());
        for (int i = 0; i < have; ++i) ChangeTextMesh(text[static_cast<size_t>(i)], i);
        for (int i = have; i < count && target; ++i) {
            const char c = text[static_cast<size_t>(i)];
            engine::GameObject* go = engine::GameObject::Create("glyph", parent);
            go->transform().SetLocalPosition({0, 0, 0});
            go->transform().SetLocalScale(target->transform().localScale());
            auto* r = go->AddComponent<engine::SpriteRenderer>();
            r->sortingOrder = target->sortingOrder;
            r->color = target->color;
            r->material = target->material;
            r->SetSprite(Glyph(c));
            TextMeshChar g;
            SetTextMeshData(c, g, r);
            _list.push_back(g);
        }
    } else {
        for (int i = 0; i < count; ++i) ChangeTextMesh(text[static_cast<size_t>(i)], i);
        for (size_t i = static_cast<size_t>(count); i < _list.size(); ++i) _list[i].renderer->gameObject().SetActive(false);
    }
    int index = (text.find('.') != std::string::npos ? fontSize - 2 : fontSize - 1);
    index = std::clamp(index, 0, 4);
    const float s = sizeFloats[static_cast<size_t>(index)];
    transform().SetLocalScale({s, s, s});
    SortList();
}

void TextMesh::SortList() {
    float sum = 0;
    for (size_t i = 1; i < _list.size(); ++i) {
        if (!_list[i].renderer->gameObject().activeSelf()) continue;
        sum += _list[i - 1].wideHalf() + _list[i].wideHalf();
        _list[i].renderer->transform().SetLocalPosition({sum, 0, 0});
    }
    if (parent && parent != &transform()) parent->SetLocalPosition({-sum / 2, 0, parent->localPosition().z});
}
