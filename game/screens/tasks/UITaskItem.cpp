/*
 * Shows one mission in a row prefab and turns a tap on its button into a claim command. Bind looks
 * the parts up once, Init places the row and hooks the button, and SetTask or SetSpecialTask then
 * fills it from a TaskVO. A missing part leaves a null pointer that the setters skip, so a faulty
 * template costs one widget, not the screen. The row changes no task data itself.
 */
#include "game/screens/tasks/UITaskItem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"

namespace velmoraGame {

namespace {
constexpr engine::Color kSpecialBg1{238 / 255.0f, 89 / 255.0f, 233 / 255.0f, 1};
constexpr engine::Color kSpecialBg2{189 / 255.0f, 24 / 255.0f, 188 / 255.0f, 1};

// Takes the path from the template's field if it is a string, else the fallback. An empty path
// returns null silently; a path that leads to no such component is logged as a resource error.
template <class T>
T* Child(engine::GameObject& root, const nlohmann::json& paths, const char* field, const char* fallback) {
    std::string path = paths.is_object() && paths.contains(field) && paths[field].is_string()
                           ? paths[field].get<std::string>()
                           : std::string(fallback);
    if (path.empty()) return nullptr;
    engine::Transform* t = root.transform().Find(path);
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!c) engine::Log::Error("resource error: UITaskItem " + path);
    return c;
}
// For parts that are only switched on and off, so the object itself is returned and no component
// is needed.
engine::GameObject* ChildObject(engine::GameObject& root, const nlohmann::json& paths, const char* field,
                                const char* fallback) {
    std::string path = paths.is_object() && paths.contains(field) && paths[field].is_string()
                           ? paths[field].get<std::string>()
                           : std::string(fallback);
    engine::Transform* t = root.transform().Find(path);
    if (!t) engine::Log::Error("resource error: UITaskItem " + path);
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

// Only keeps the paths; Bind resolves them later, when the row is first set up or filled.
void UITaskItem::Deserialize(const nlohmann::json& fields) { _paths = fields; }

void UITaskItem::Awake() { _tran = gameObject().GetComponent<engine::RectTransform>(); }

void UITaskItem::Bind() {
    if (_bound) return;
    // Set before the lookups, so a missing part is reported once and not at each refresh.
    _bound = true;
    engine::GameObject& go = gameObject();
    imgBg1 = Child<engine::Image>(go, _paths, "imgBg1", "ImgBg1");
    imgBg2 = Child<engine::Image>(go, _paths, "imgBg2", "ImgBg2");
    btnReward = Child<engine::Button>(go, _paths, "btnReward", "BtnReward");
    txtCollect = Child<engine::Text>(go, _paths, "txtCollect", "BtnReward/TxtCollect");
    txtNum = Child<engine::Text>(go, _paths, "txtNum", "ImgBg2/TxtNum");
    txtTitle = Child<engine::Text>(go, _paths, "txtTitle", "TxtTitle");
    txtProgress = Child<engine::Text>(go, _paths, "txtProgress", "TxtProgress");
    txtReward = Child<engine::Text>(go, _paths, "txtReward", "TxtReward");
    objStar = ChildObject(go, _paths, "objStar", "ImgBg2/ImgStar");
    objBtnImage = ChildObject(go, _paths, "objBtnImage", "BtnReward/ImgVideo");
    // Looked up without an error, as a template may have no bar.
    if (engine::Transform* fill = go.transform().Find("ImgBar/ImgFill"))
        imgProgressFill = fill->gameObject().GetComponent<engine::Image>();
}

void UITaskItem::Init(engine::Transform* parent, engine::Vec2 position) {
    Bind();
    // Covers an Init that runs before Awake has fetched the transform.
    if (!_tran) _tran = gameObject().GetComponent<engine::RectTransform>();
    if (parent) transform().SetParent(parent, false);
    if (_tran) _tran->SetAnchoredPosition(position);
    transform().SetLocalScale({1, 1, 1});
    // Each call adds one more listener, so Init belongs to a newly loaded row and must run once
    // for it; a second call would send the claim twice per tap.
    if (btnReward) btnReward->onClick.AddListener([this] { OnClickReward(); });
    _isSpecial = false;
    if (txtCollect) txtCollect->SetText(GameText::COLLECT);
}

void UITaskItem::SetTask(const TaskVO& task, const std::string& rewardBase) {
    Bind();
    if (txtNum) txtNum->SetText(std::to_string(task.index + 1));
    const int type = static_cast<int>(task.type);
    if (txtTitle) {
        const auto& titles = GameText::TASK_TITLE;
        // Task types count from 1: type 3 takes titles[2]. A type outside the table gives a blank
        // title instead of a read past its end.
        txtTitle->SetText(type >= 1 && type <= static_cast<int>(titles.size()) ? titles[static_cast<size_t>(type - 1)]
                                                                               : std::string());
    }
    if (txtProgress) txtProgress->SetText(std::to_string(task.progress) + "/" + std::to_string(task.progressMax));
    // Progress 3 of 10 fills 0.3, and progress beyond the maximum stays at 1. A maximum of 0 shows
    // a full bar and avoids the division.
    if (imgProgressFill)
        imgProgressFill->SetFillAmount(task.progressMax > 0 ? std::clamp(static_cast<float>(task.progress) /
                                                                             static_cast<float>(task.progressMax),
                                                                         0.0f, 1.0f)
                                                            : 1.0f);
    // The base amount is text with a unit, so it is turned into a number, multiplied by the task's
    // rate and formatted back.
    if (txtReward) txtReward->SetText(GameUtils::FloatToUnit(task.rate * GameUtils::UnitToFloat(rewardBase)));
    if (btnReward) {
        // State 0 keeps the button visible, but it takes taps only once the task is finished, with
        // a sprite to match. In any other state the button is hidden.
        if (task.rewardState == 0) {
            if (auto* img = btnReward->gameObject().GetComponent<engine::Image>())
                img->SetSprite(std::string(ATLAS) + "/" + (task.isFinish() ? "anniu_b_1" : "anniu_b_3"));
            btnReward->SetEnabled(task.isFinish());
            btnReward->gameObject().SetActive(true);
        } else {
            btnReward->gameObject().SetActive(false);
        }
    }
    // OnClickReward sends this index, so it has to follow the task last shown.
    _index = task.index;
}

void UITaskItem::SetSpecialTask(const TaskVO& task, const std::string& rewardBase) {
    // Must run first: it writes the number that the next line clears, and the rest is laid over
    // the plain look.
    SetTask(task, rewardBase);
    if (txtNum) txtNum->SetText("");
    if (objStar) objStar->SetActive(true);
    if (imgBg1) imgBg1->SetColor(kSpecialBg1);
    if (imgBg2) imgBg2->SetColor(kSpecialBg2);
    if (objBtnImage) objBtnImage->SetActive(task.isFinish());
    _isSpecial = true;
}

void UITaskItem::SetBtnRewardActive(bool on) {
    if (btnReward) btnReward->gameObject().SetActive(on);
}

void UITaskItem::OnClickReward() {
    // Relies on the last fill for both the index and the choice of command. The button is not
    // hidden here; the mediator does that when TASK_REWARD comes back.
    GameFacade::Instance().SendNotification(
        _isSpecial ? CommandNotifications::TASK_GETREWARD_FINAL : CommandNotifications::TASK_GETREWARD, _index);
}

}  // namespace velmoraGame
