/*
 * Gives a UI test its own scene and plays it one frame at a time. Down, Move and Up go through
 * Step, which opens a new frame for time and input, feeds the pointer event and then runs Frame,
 * where the event is dispatched and the scene updated. Time, input and the event system are static
 * state shared between tests, so the fixture resets them before a test body runs.
 */
#pragma once
// Small fixture for UI tests: a scene, clean input and event state, and builders for canvases and widgets.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace uitest {

using namespace engine;

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Time::Reset();
        Input::Reset();
        EventSystem::Reset();
        Log::SetConsoleLevel(LogLevel::Error);
    }
    // This body runs before the scene member is destroyed, so input and event state are cleared
    // while the scene's objects still exist.
    ~UiTest() override {
        Input::Reset();
        EventSystem::Reset();
    }

    GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        return go;
    }
    /// A nested canvas stretched over `parent`, sorting on its own order (like the game's layers).
    GameObject* MakeLayer(GameObject* parent, const std::string& name, int order) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        EnsureRectTransform(*go).Stretch();
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        return go;
    }
    RectTransform& MakeRect(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        RectTransform& rt = EnsureRectTransform(*go);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
    Image* MakeImage(GameObject* parent, const std::string& name, Vec2 pos = {}, Vec2 size = {200, 100}) {
        RectTransform& rt = MakeRect(parent, name, pos, size);
        return rt.gameObject().AddComponent<Image>();
    }
    // Image and button share one object. A null `clicks` adds no listener; otherwise the counter
    // is held by pointer and must outlive the last click.
    Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
        Image* img = MakeImage(parent, name, pos, size);
        auto* b = img->gameObject().AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    /// Screen point (UI screen units) of a canvas-local point of a root canvas at the origin.
    static Vec2 At(Vec2 canvasLocal) { return {canvasLocal.x + 540, canvasLocal.y + 960}; }

    // Dispatch comes first, so updates already see what this frame's touch did, and destroyed
    // objects are flushed last. Time isn't advanced here: the caller begins the frame.
    void Frame() {
        EventSystem::Dispatch();
        scene.RunUpdates();
        scene.RunRoutines(Time::deltaTime, Time::unscaledDeltaTime);
        scene.RunLateUpdates();
        scene.FlushDestroys();
    }
    void Down(Vec2 p) { Step([&] { Input::PointerDown(p); }); }
    void Move(Vec2 p) { Step([&] { Input::PointerMove(p); }); }
    void Up(Vec2 p) { Step([&] { Input::PointerUp(p); }); }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    // `feed` may send several pointer events, which then share one frame.
    template <class F>
    void Step(F&& feed) {
        Time::BeginFrame(1.0f / 60);
        Input::BeginFrame();
        feed();
        Frame();
    }

    Scene scene;
};

}  // namespace uitest
