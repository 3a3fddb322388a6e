// The resource cache: instances by path, typed loads, preloads.
#include <gtest/gtest.h>

#include "CoreTestUtil.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/ResourceManager.h"

using namespace coretest;

class Resources : public BootedGameTest {};

TEST_F(Resources, EachLoadIsAFreshInstance) {
    ResourceManager& r = ResourceManager::Instance();
    engine::GameObject* a = r.ResLoad("GameUI/UILayer");
    engine::GameObject* b = r.ResLoad("GameUI/UILayer", true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // The typed load returns the Canvas component of a new instance instead of its game object.
    EXPECT_NE(r.ResLoad<engine::Canvas>("GameUI/UILayer"), nullptr);
    engine::LogCapture logs;
    // An unknown path gives null in both forms and logs the path, so callers have to test the
    // result.
    EXPECT_EQ(r.ResLoad("GameUI/NoSuchScreen"), nullptr);
    EXPECT_EQ(r.ResLoad<engine::Canvas>("GameUI/NoSuchScreen"), nullptr);
    EXPECT_TRUE(logs.Contains("GameUI/NoSuchScreen"));
}

TEST_F(Resources, PreloadingAPathTwiceLogs) {
    ResourceManager& r = ResourceManager::Instance();
    r.PreLoad({"GameUI/UILayer"});
    EXPECT_TRUE(r.IsCached("GameUI/UILayer"));
    // Capturing starts after the first preload, so the message can only come from the second one.
    engine::LogCapture logs;
    r.PreLoad({"GameUI/UILayer"});
    EXPECT_TRUE(logs.Contains("PreLoad Key is exist:GameUI/UILayer"));
    // The preloaded copy sits in an inactive container and is not what loads hand out.
    engine::GameObject* container = engine::Scene::Current().FindRoot("PreResContainer");
    ASSERT_NE(container, nullptr);
    // Being inactive, the container keeps its copy from showing in the scene.
    EXPECT_FALSE(container->activeSelf());
    engine::GameObject* fresh = r.ResLoad("GameUI/UILayer", true);
    ASSERT_NE(fresh, nullptr);
    // A loaded instance has no parent, whereas the preloaded copy hangs under the container. The
    // caller decides where to attach it.
    EXPECT_EQ(fresh->transform().parent(), nullptr);
}
