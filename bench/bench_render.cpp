// The draw list of a busy battle frame: 2,200 sprites in the battle layer and 200 texts on a canvas,
// unchanged from frame to frame. Two measurements:
//   Build   collect and sort the draw list, handed to the null back end (what headless runs pay)
//   Render  the same, drawn by SDL's software renderer into a 540 x 960 surface
// Both report heap allocations per frame; building a warm, unchanged scene must make none.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kSprites = 2200;
constexpr int kTexts = 200;

// A label as a UI text would draw it: one cached raster per text.
struct Label : Drawable {
    TextBlock block;
    void Submit(DrawContext& ctx) override {
        block.Submit(ctx, *this, transform().worldMatrix(), {-150, -30, 300, 60});
    }
};

struct Order : Drawable {
    int order = 80;
    void Submit(DrawContext& ctx) override { ctx.state.order = order; }
};

// The bullet art when the build made it; otherwise a tiny generated texture.
const Sprite* BulletSprite() {
    if (const Sprite* s = Sprites::Find("GameAtlas/BattleAtlas/bullet_main1")) return s;
    auto tex = std::make_unique<Texture>(24, 48, "bench_bullet");
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 120, 220, 255, 255));
    const Texture* t = Textures::Add("bench/bullet", std::move(tex));
    return Sprites::Register("bench/bullet", t);
}

struct BattleFrame {
    Scene scene;
    RenderSystem system;
    BattleFrame() {
        const Sprite* bullet = BulletSprite();
        GameObject* layer = GameObject::Create("LayerUI_40");
        layer->transform().SetLocalPosition({0, 0, 40});
        for (int i = 0; i < kSprites; ++i) {
            GameObject* o = GameObject::Create("bullet");
            o->transform().SetLocalPosition({-5.2f + 0.2f * (i % 53), -9.4f + 0.45f * (i / 53), 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(bullet);
            r->sortingOrder = i % 3;
            SetParentWithLayerOrder(*o, &layer->transform());
        }
        GameObject* canvas = GameObject::Create("LayerUI_80");
        canvas->AddComponent<Order>();
        canvas->transform().SetLocalScale({0.01f, 0.01f, 1});
        TextStyle style{.fontSize = 36, .hAlign = HAlign::Center, .vAlign = VAlign::Middle};
        for (int i = 0; i < kTexts; ++i) {
            GameObject* t = GameObject::Create("label", &canvas->transform());
            t->transform().SetLocalPosition({-400.0f + 200.0f * (i % 5), -900.0f + 45.0f * (i / 5), 0});
            t->AddComponent<Label>()->block.Set(i % 4 == 0 ? "<color=#FFDB00>+" + std::to_string(i * 25) + "</color>"
                                                           : std::to_string(i * 137) + "K",
                                                style, 300);
        }
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    BattleFrame frame;
    NullBackend backend;
    for (int i = 0; i < 5; ++i) frame.system.Render(frame.scene, backend);
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        std::uint64_t before = bench::AllocationCount();
        frame.system.Render(frame.scene, backend);
        allocs += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(frame.system.drawList().size());
    }
    state.counters["items"] = static_cast<double>(frame.system.drawList().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

void BM_RenderSoftware540x960(benchmark::State& state) {
    BattleFrame frame;
    auto backend = SdlBackend::CreateOffscreen(540, 960);
    if (!backend) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (int i = 0; i < 3; ++i) frame.system.Render(frame.scene, *backend);
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        std::uint64_t before = bench::AllocationCount();
        frame.system.Render(frame.scene, *backend);
        allocs += bench::AllocationCount() - before;
    }
    state.counters["draw_calls"] = backend->drawCalls();
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderSoftware540x960)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
