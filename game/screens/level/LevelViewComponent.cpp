/*
 * Scrolls a long column of level entries with a small pool of nodes and lines. Init sizes the
 * content, creates the pool and places the first entries; after that LateUpdate moves one node per
 * pass from the end that has left the screen to the other end and lays one line again to reach it.
 * The linked list stays in entry order from top to bottom, while the lines form a ring in which
 * _lineIndex marks the topmost one. Scroll changes also drive the background.
 */
#include "game/screens/level/LevelViewComponent.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/time/Random.h"
#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameText.h"
#include "game/screens/level/LevelBackGroundComponent.h"
#include "game/screens/level/LevelItemComponent.h"

namespace velmoraGame {

namespace {
// 180 / pi: atan2 returns radians and the local rotation is set in degrees.
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

void LevelViewComponent::Deserialize(const nlohmann::json& f) {
    engine::ReadField(f, "subObj", subObj);
    engine::ReadField(f, "lineObj", lineObj);
    engine::ReadField(f, "tranConetent", _contentPath);
    engine::ReadField(f, "scrollRect", _scrollPath);
    engine::ReadField(f, "bgComponent", _bgPath);
}

// Looks up just the references that are still null, so one assigned earlier is kept. A path that
// leads nowhere is logged; an empty one is silently skipped.
void LevelViewComponent::Awake() {
    auto find = [this](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = path.empty() ? nullptr : transform().Find(path);
        if (!t && !path.empty()) engine::Log::Error("[LevelViewComponent] nothing at " + path);
        return t ? &t->gameObject() : nullptr;
    };
    if (!tranConetent)
        if (auto* go = find(_contentPath)) tranConetent = go->GetComponent<engine::RectTransform>();
    if (!scrollRect)
        if (auto* go = find(_scrollPath)) scrollRect = go->GetComponent<engine::ScrollRect>();
    if (!bgComponent)
        if (auto* go = find(_bgPath)) bgComponent = go->GetComponent<LevelBackGroundComponent>();
}

void LevelViewComponent::Start() {
    Init(0, ENTRY_COUNT);
    if (scrollRect) scrollRect->onValueChanged.AddListener([this](engine::Vec2 v) { OnValueChanged(v); });
}

// Takes the larger of two estimates. For 20 entries the integer division gives 3 blocks, 5400,
// while the spacing needs 200 + 300 * 19 + 400 = 6300, so the result is 6300.
float LevelViewComponent::ContentHeight(int count) {
    const float blocks = static_cast<float>(count / 6) * 1800.0f;
    const float needed = 200.0f + 300.0f * static_cast<float>(count > 0 ? count - 1 : 0) + BOTTOM_MARGIN;
    return blocks > needed ? blocks : needed;
}

void LevelViewComponent::Init(int start, int count) {
    if (!tranConetent) {
        engine::Log::Error("[LevelViewComponent] no content to put the nodes in");
        return;
    }
    _datas.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) _datas[static_cast<size_t>(i)] = i;

    _weaponJson.clear();
    // emplace keeps the first row when two share an unlock level. The map points into the loaded
    // table, so the table must not be rebuilt while this component lives.
    for (const WeaponStruct& row : ConfigManager::Instance().WeaponJson) _weaponJson.emplace(row.UnLockLevel, &row);

    // The size is set and read back before a node is created, because EntryY measures from
    // _height_half. At a height of 6300, entry 0 sits at 3150 - 200 = 2950 and entry 19 at -2750,
    // 400 above the bottom.
    tranConetent->SetSizeDelta({0, ContentHeight(count)});
    _height = tranConetent->rect().h;
    _height_half = _height * 0.5f;

    // Rounds the start down to a multiple of ten: 13 gives 10.
    _dataStart = start / 10 * 10;
    const int last = std::min(_dataStart + NODE_COUNT, count);
    // The first node has no predecessor and so gets no line; each later one is joined to the node
    // before it. Nine nodes make eight lines.
    if (_dataStart < last) CreateNode(_dataStart);
    for (int i = _dataStart + 1; i < last; ++i) {
        CreateNode(i);
        CreateLine();
    }
    RollTarget(start);
}

// Returns null when the template cannot supply a node, and destroys the useless instance. Null is
// not put in the list, so the recycling code can use its nodes without checking.
LevelItemComponent* LevelViewComponent::CreateNode(int i) {
    engine::GameObject* go = engine::Templates::Instantiate(subObj, &tranConetent->transform());
    LevelItemComponent* node = go ? go->GetComponent<LevelItemComponent>() : nullptr;
    if (!node) {
        engine::Log::Error("[LevelViewComponent] the node template has no LevelItemComponent: " + subObj);
        if (go) engine::GameObject::Destroy(go);
        return nullptr;
    }
    SetEntry(*node, i);
    // Attached once per pooled node and not in SetEntry, which runs again at each recycling and
    // would stack listeners.
    if (node->btnClick) node->btnClick->onClick.AddListener([this] { OnClickCurLevel(); });
    _linkedList.push_back(node);
    return node;
}

// Serves new and recycled nodes alike. The x is drawn afresh each time, so an entry scrolled away
// and back may stand elsewhere; its line therefore has to be laid after this call.
void LevelViewComponent::SetEntry(LevelItemComponent& node, int i) {
    node.Bind();
    const int x = engine::Random::Range(X_MIN, X_MAX);
    if (node.tran) node.tran->SetAnchoredPosition({static_cast<float>(x), EntryY(i)});
    node.gameObject().SetName(std::to_string(i));
    const int value = _datas[static_cast<size_t>(i)];
    node.SetDate(value, i);
    node.SetUnLock(_weaponJson.count(value) != 0);
}

void LevelViewComponent::CreateLine() {
    engine::GameObject* go = engine::Templates::Instantiate(lineObj, &tranConetent->transform());
    auto* line = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!line || _linkedList.size() < 2) {
        if (go) engine::GameObject::Destroy(go);
        return;
    }
    // Lines run beneath the nodes.
    line->transform().SetAsFirstSibling();
    auto it = _linkedList.end();
    LevelItemComponent* lastNode = *--it;
    LevelItemComponent* prevNode = *--it;
    LayLine(*line, *prevNode, *lastNode);
    _lineList.push_back(line);
}

// Starts the line at the first node and stretches its y size to the distance, keeping its width.
// For a step of (300, -300) the length is about 424 and the angle atan2(300, 300) = 45 degrees;
// straight down gives 0.
void LevelViewComponent::LayLine(engine::RectTransform& line, LevelItemComponent& from, LevelItemComponent& to) {
    if (!from.tran || !to.tran) return;
    const engine::Vec2 a = from.tran->anchoredPosition();
    const engine::Vec2 b = to.tran->anchoredPosition();
    const engine::Vec2 d{b.x - a.x, b.y - a.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    line.SetSizeDelta({line.sizeDelta().x, length});
    line.SetAnchoredPosition(a);
    // The rotation that turns (0, -1) towards the next node.
    line.transform().SetLocalRotation(std::atan2(d.x, -d.y) * kRadToDeg);
}

// Aligns on the first pooled node. For entry 0, firstY is half the height less 200, so the content
// ends up at y = 0.
void LevelViewComponent::RollTarget(int /*target*/) {
    if (_linkedList.empty() || !_linkedList.front()->tran) return;
    const float firstY = _linkedList.front()->tran->anchoredPosition().y;
    tranConetent->SetAnchoredPosition({0, _startOffSet - _height_half + firstY});
}

void LevelViewComponent::LateUpdate() { RecycleCheck(); }

// Stops after one move because the update reorders the list being walked; further nodes wait for
// the next pass.
void LevelViewComponent::RecycleCheck() {
    for (LevelItemComponent* node : _linkedList) {
        const float y = node->transform().position().y;
        // Scrolling on towards later entries lifts nodes off the top: they come back at the far end.
        if (y > RECYCLE_BORDER) {
            UpdateNextNode();
            return;
        }
        if (y < -RECYCLE_BORDER) {
            UpdatePreNode();
            return;
        }
    }
}

void LevelViewComponent::UpdateNextNode() {
    if (_linkedList.empty()) return;
    const int n = _linkedList.back()->index + 1;
    // The last entry is already in the pool, so nothing moves.
    if (n >= static_cast<int>(_datas.size())) return;
    LevelItemComponent* node = _linkedList.front();
    _linkedList.pop_front();
    _linkedList.push_back(node);
    SetEntry(*node, n);
    if (_lineList.empty()) return;
    auto it = _linkedList.end();
    --it;
    LevelItemComponent* prev = *--it;
    LayLine(*_lineList[static_cast<size_t>(_lineIndex)], *prev, *node);
    _lineIndex = (_lineIndex + 1) % static_cast<int>(_lineList.size());
}

void LevelViewComponent::UpdatePreNode() {
    if (_linkedList.empty()) return;
    const int p = _linkedList.front()->index - 1;
    if (p < 0) return;
    LevelItemComponent* node = _linkedList.back();
    _linkedList.pop_back();
    _linkedList.push_front(node);
    SetEntry(*node, p);
    if (_lineList.empty()) return;
    // Undoes the step of UpdateNextNode, so the index goes back before the line is used. From 0
    // the remainder is -1, which the next line wraps to the last line.
    _lineIndex = (_lineIndex - 1) % static_cast<int>(_lineList.size());
    if (_lineIndex < 0) _lineIndex = static_cast<int>(_lineList.size()) - 1;
    auto it = _linkedList.begin();
    LevelItemComponent* next = *++it;
    LayLine(*_lineList[static_cast<size_t>(_lineIndex)], *node, *next);
}

void LevelViewComponent::OnValueChanged(engine::Vec2 v) {
    // Passes on the change since the previous callback: from 0.50 to 0.49 the background gets -40.
    if (bgComponent) bgComponent->OnUpdate((v.y - _dir) * 4000.0f);
    _dir = v.y;
}

// The dialog is shown before the notification that fills it. On confirmation the level screen
// closes first, and MAIN_START_GAME then makes the main screen's mediator start the level.
void LevelViewComponent::OnClickCurLevel() {
    UIManager::Instance().ShowView(ViewNames::DIALOG_VIEW);
    DialogData data;
    data.content = GameText::dialog_content;
    data.callback = [] {
        UIManager::Instance().HideView(ViewNames::LEVEL_VIEW);
        GameFacade::Instance().SendNotification(UINotifications::MAIN_START_GAME);
    };
    GameFacade::Instance().SendNotification(UINotifications::DIALOG_COMMON, data);
}

}  // namespace velmoraGame
