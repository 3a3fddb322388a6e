#pragma once
// Base of every screen view: loads its screen resource under "GameUI/" on first show, binds its widgets,
// creates and registers its mediator, and shows or hides its root.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"

class BaseView {
public:
    BaseView() = default;
    virtual ~BaseView() = default;
    BaseView(const BaseView&) = delete;
    BaseView& operator=(const BaseView&) = delete;

    bool IsInit() const { return _isInit; }
    bool IsLoad() const { return _isLoad; }
    bool IsShow() const { return _isShow; }
    /// The screen's root object; null until loaded (or when the resource is missing).
    engine::GameObject* Root() const;

    virtual void OnShow(std::function<void()> callback);
    virtual void OnInit();
    virtual void OnRemove() {}
    virtual void OnDestory() {}
    virtual void OnRegister() {}
    virtual void OnHide(std::function<void()> callback);
    virtual void OnLoad();

    /// Instantiates the screen at `path` as Root under `parent`, reset and stretched over it.
    void CreateView(const std::string& path, engine::Transform* parent);
    /// Pops `t` from scale 0 to `scale` in 0.3 s.
    void Show(engine::Transform& t, float scale);
    /// Shrinks `t` to 0 in 0.3 s, then hides Root and runs the callback.
    void Hide(engine::Transform& t, std::function<void()> callback);

protected:
    /// Restarts `seq` with `callback` on its completion; made on first use and kept alive, so every show or
    /// hide reuses the same one.
    static void RestartSequence(engine::Sequence& seq, std::function<void()> callback);
    /// Counts the view as hidden at once (the view manager asks) and hides its root `seconds` later, the
    /// length of its out animation, unless it is shown again first. A pending hide goes on when it was
    /// already hidden.
    void HideRootAfter(float seconds);
    /// A show within the hide delay must not be hidden by it.
    void CancelPendingHide() { _hideTimer.Cancel(); }

    bool _isInit = false;
    bool _isLoad = false;
    bool _isShow = false;

private:
    // Kept by id so a torn-down scene never leaves a dangling root.
    std::uint64_t _rootId = 0;
    engine::Timer _hideTimer;
};
