#include "game/battle/widgets/AnimatorWidget.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/Animator.h"

void AnimatorWidget::Deserialize(const nlohmann::json& fields) { engine::ReadField(fields, "IsDestory", IsDestory); }

void AnimatorWidget::Awake() {
    if (!Animer) Animer = gameObject().GetComponent<engine::Animator>();
    _IsPause = false;
    _LayerIndex = 0;
}

void AnimatorWidget::Play(std::string_view stateName) {
    if (!Animer) return;
    if (!Animer->enabled()) Animer->SetEnabled(true);
    if (!gameObject().activeInHierarchy()) return;
    Animer->Play(stateName, _LayerIndex);
    _IsPause = false;
}

void AnimatorWidget::Play(std::string_view stateName, std::function<void()> action) {
    finishCallback = std::move(action);
    Play(stateName);
}

void AnimatorWidget::Pause() {
    if (Animer) Animer->SetEnabled(false);
}

void AnimatorWidget::Recover() {
    if (Animer) Animer->SetEnabled(true);
}

void AnimatorWidget::Update() {
    if (_IsPause || !Animer) return;
    if (Animer->GetCurrentAnimatorStateInfo(_LayerIndex).normalizedTime < 1) return;
    if (finishCallback) {
        auto cb = std::move(finishCallback);
        finishCallback = nullptr;
        cb();
    }
    if (IsDestory) engine::GameObject::Destroy(&gameObject());
    _IsPause = true;
}

void AnimatorWidget::AddStateInfo(int layer) {
    if (Animer && layer > Animer->layerCount()) {
        _LayerIndex = 0;
        engine::Log::Error("动画层数错误：" + std::to_string(layer));
        return;
    }
    _LayerIndex = layer;
}
