#pragma once
// The level-node scroller: a pool of nine nodes and eight lines recycled while the player scrolls through
// the level entries. Nodes sit at random heights-apart positions joined by lines; a node where a side
// weapon unlocks carries a badge; a tap on a node offers to start a level. Scrolling drives the parallax
// background.
//
// It reads the balance tables already loaded at start-up and never reloads them: the run-time rewrite
// of the "Common" table and any test-mode or tester changes must stay, and other objects point into the
// loaded rows.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ConfigStructs.h"

namespace velmoraGame {

class LevelItemComponent;
class LevelBackGroundComponent;

class LevelViewComponent : public engine::Component {
public:
    static constexpr int ENTRY_COUNT = 20;
    static constexpr int NODE_COUNT = 9;
    /// Node x positions are whole numbers in [-450, 450).
    static constexpr int X_MIN = -450;
    static constexpr int X_MAX = 450;
    /// Room below the last node, so it can be scrolled clear of the bottom edge.
    static constexpr float BOTTOM_MARGIN = 400;
    /// World heights beyond which a node has left the screen for good (the screen is 19.2 units high).
    static constexpr float RECYCLE_BORDER = 15;

    std::string subObj;   // node template
    std::string lineObj;  // line template
    engine::RectTransform* tranConetent = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    LevelBackGroundComponent* bgComponent = nullptr;

    void Init(int start, int count);
    /// Entry i's place in the content: y = half height - 200 - 300 i.
    float EntryY(int i) const { return _height_half - _startOffSet - _space * static_cast<float>(i); }
    /// Content height that holds every entry plus the margin below the last.
    static float ContentHeight(int count);

    const std::list<LevelItemComponent*>& Nodes() const { return _linkedList; }
    const std::vector<engine::RectTransform*>& Lines() const { return _lineList; }
    float Height() const { return _height; }

    /// One pass of the recycling (the component runs it after every frame's updates).
    void RecycleCheck();
    void OnValueChanged(engine::Vec2 v);
    void OnClickCurLevel();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    LevelItemComponent* CreateNode(int i);
    void CreateLine();
    void LayLine(engine::RectTransform& line, LevelItemComponent& from, LevelItemComponent& to);
    void SetEntry(LevelItemComponent& node, int i);
    void UpdateNextNode();
    void UpdatePreNode();
    void RollTarget(int target);

    float _startOffSet = 200;
    float _space = 300;
    float _height = 0;
    float _height_half = 0;
    std::vector<int> _datas;
    int _dataStart = 0;
    std::list<LevelItemComponent*> _linkedList;
    std::vector<engine::RectTransform*> _lineList;
    int _lineIndex = 0;
    float _dir = 0;
    std::map<int, const WeaponStruct*> _weaponJson;
    std::string _contentPath, _scrollPath, _bgPath;
};

}  // namespace velmoraGame
