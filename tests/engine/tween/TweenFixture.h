/*
 * Gives tween tests a known start by resetting the clock, running tweens, default ease and random
 * seed before each test, and lets them step frames by hand.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Tweens::KillAll();
        engine::Tweens::defaultEase = engine::Ease::OutQuad;
        engine::Tweens::SetRandomSeed(12345);
    }
    // Runs before the scene member is destroyed, so no tween is left running on its objects.
    void TearDown() override { engine::Tweens::KillAll(); }

    /// Advances tweens by `n` frames of `dt` game seconds.
    static void Step(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) engine::Tweens::Update(dt, dt);
    }
    engine::Transform& Make(const char* name = "o") { return engine::GameObject::Create(name)->transform(); }

    engine::Scene scene;
};

inline float X(const engine::Transform& t) { return t.localPosition().x; }

}  // namespace tweentest
