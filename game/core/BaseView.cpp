#include "game/core/BaseView.h"

#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiScreen.h"

engine::GameObject* BaseView::Root() const {
    if (_rootId == 0 || !engine::Scene::HasCurrent()) return nullptr;
    return engine::Scene::Current().FindById(_rootId);
}

void BaseView::OnShow(std::function<void()> /*callback*/) {
    if (!_isLoad) OnLoad();
    if (!_isInit) OnInit();
    if (!_isShow) {
        _isShow = true;
        if (engine::GameObject* root = Root()) root->SetActive(true);
    }
}

void BaseView::OnHide(std::function<void()> /*callback*/) {
    if (_isShow) {
        _isShow = false;
        if (engine::GameObject* root = Root()) root->SetActive(false);
    }
}

void BaseView::OnLoad() { _isLoad = true; }

void BaseView::OnInit() { _isInit = true; }

void BaseView::CreateView(const std::string& path, engine::Transform* parent) {
    engine::Log::Info("Create View : " + path);
    if (parent) engine::Log::Info("Create View parent : " + parent->gameObject().name());
    engine::GameObject* root = engine::UiScreen::Load(path, parent);
    if (!root) {
        engine::Log::Error("view without a screen: " + path);
        _rootId = 0;
        return;
    }
    _rootId = root->GetInstanceID();
}

void BaseView::Show(engine::Transform& t, float scale) {
    t.SetLocalScale({0, 0, 0});
    engine::DOScale(t, scale, 0.3f).SetEase(engine::Ease::OutBack);
}

void BaseView::Hide(engine::Transform& t, std::function<void()> callback) {
    engine::DOScale(t, 0.0f, 0.3f).SetEase(engine::Ease::InOutBack).OnComplete([this, cb = std::move(callback)] {
        if (_isShow) {
            _isShow = false;
            if (engine::GameObject* root = Root()) root->SetActive(false);
        }
        if (cb) cb();
    });
}

void BaseView::RestartSequence(engine::Sequence& seq, std::function<void()> callback) {
    if (!seq.IsActive()) seq = engine::Tweens::NewSequence().SetAutoKill(false);
    else seq.Restart();
    seq.OnComplete([cb = std::move(callback)] {
        if (cb) cb();
    });
}

void BaseView::HideRootAfter(float seconds) {
    const bool wasShown = _isShow;
    _isShow = false;
    if (!wasShown) return;
    _hideTimer.Cancel();
    _hideTimer = engine::Timer::Register(seconds, [this] {
        if (engine::GameObject* root = Root(); root && !_isShow) root->SetActive(false);
    });
}
