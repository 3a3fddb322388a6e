// A headless run without a screenshot draws to the null back end: every frame is counted, and the scene
// is collected only while that back end records.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullBackend.h"

using namespace engine;

TEST(HeadlessDrawTest, NullBackendCountsEveryFrameAndGetsTheSceneWhenRecording) {
    Application app;
    AppOptions o;
    o.headless = true;
    o.seed = 1;
    ASSERT_TRUE(app.Start(o));
    auto* null = dynamic_cast<NullBackend*>(app.backend());
    ASSERT_NE(null, nullptr);

    GameObject* line = GameObject::Create("line");
    auto* lr = line->AddComponent<LineRenderer>();
    lr->positions = {{0, 0, 0}, {1, 0, 0}};
    lr->SetWidth(0.5f);
    lr->useWorldSpace = false;

    app.Frame(Application::kFixedStep);
    app.Frame(Application::kFixedStep);
    EXPECT_EQ(null->frames(), 2);
    EXPECT_TRUE(null->items().empty());

    null->record = true;
    app.Frame(Application::kFixedStep);
    EXPECT_EQ(null->frames(), 3);
    ASSERT_EQ(null->items().size(), 1u);
    EXPECT_EQ(null->items()[0].kind, DrawKind::Mesh);
    EXPECT_EQ(null->Triangles(0).size(), 6u);

    // Moved while recording: the next frame shows the new place.
    line->transform().SetLocalPosition({2, 0, 0});
    app.Frame(Application::kFixedStep);
    ASSERT_EQ(null->items().size(), 1u);
    float left = 1e9f;
    for (const Vertex& v : null->Triangles(0)) left = std::min(left, v.position.x);
    EXPECT_NEAR(left, 2.0f, 1e-4f);
    app.Stop();
}
