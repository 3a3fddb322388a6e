// Randomised churn of everything a collider can do between passes and inside callbacks; after every
// pass the world's own invariant check must hold and the pairs must match the exact tests.
#include <random>

#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

TEST_F(PhysicsTest, InvariantsHoldThroughRandomChurn) {
    PhysicsSettings s;
    s.gridMin = {-5, -5};
    s.gridMax = {5, 5};
    s.cellSize = 0.5f;
    Physics2D::world().Configure(s);
    Physics2D::IgnoreLayerCollision(1, 1);
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> pos(-5.5f, 5.5f), size(0.05f, 1.2f), unit(0, 1);
    std::uniform_int_distribution<int> pick(0, 13);
    std::vector<GameObject*> objects;
    int made = 0;
    auto make = [&] {
        const std::string name = std::to_string(made++);
        const int layer = made % 3;
        GameObject* go = made % 4 == 0 ? Box(name, {pos(rng), pos(rng)}, {size(rng), size(rng)}, made % 2 == 0, layer)
                                       : Circle(name, {pos(rng), pos(rng)}, size(rng) * 0.5f, made % 2 == 0, layer);
        if (made % 9 == 0) go->GetComponent<Collider2D>()->SetStatic(true);
        objects.push_back(go);
    };
    for (int i = 0; i < 120; ++i) make();
    // One change to one object; some of them also run inside a callback of the pass.
    auto change = [&](GameObject* go, int what) {
        Collider2D* c = go->GetComponent<Collider2D>();
        switch (what) {
            case 0: c->SetEnabled(!c->enabled()); break;
            case 1: go->SetActive(!go->activeSelf()); break;
            case 2: c->SetEnabled(false), c->SetEnabled(true); break;
            case 3: go->SetActive(false), go->SetActive(true); break;
            case 4: c->RestartContacts(); break;
            case 5: Move(go, {5000, 5000}); break;
            case 6: c->SetStatic(!c->isStatic()); break;
            case 7: go->SetLayer((go->layer() + 1) % 3); break;
            case 8: c->SetIsTrigger(!c->isTrigger()); break;
            case 9: go->transform().SetLocalScale({unit(rng) * 2, unit(rng) * 2, 1}); break;
            default: Move(go, {pos(rng), pos(rng)}); break;
        }
    };
    for (int pass = 0; pass < 40; ++pass) {
        for (int k = 0; k < 30; ++k) change(objects[rng() % objects.size()], pick(rng));
        if (pass % 5 == 2) {
            // Some go and some come.
            for (int k = 0; k < 6; ++k) {
                const size_t i = rng() % objects.size();
                GameObject::Destroy(objects[i]);
                objects.erase(objects.begin() + static_cast<long>(i));
            }
            scene.FlushDestroys();
            for (int k = 0; k < 6; ++k) make();
        }
        GameObject* meddler = objects[rng() % objects.size()];
        meddler->GetComponent<Recorder>()->onStay = [&](Collider2D& other) { change(&other.gameObject(), pick(rng)); };
        const Lines lines = Pass();
        meddler->GetComponent<Recorder>()->onStay = nullptr;
        // The meddler may have changed things during the pass: another pass settles them first.
        Pass();
        ASSERT_EQ(Physics2D::world().Validate(), "") << pass;
        ASSERT_EQ(Physics2D::world().stats().pairs, AllPairsCount(objects)) << pass;
    }
}
