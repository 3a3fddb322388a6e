/*
 * Checks the class lookup behind component queries, with dynamic_cast as the reference. Components
 * made on the stack, some with a base at a non-zero offset, go through ComponentCast directly;
 * then one object crowded with distinct classes goes through GetComponent and GetComponents. The
 * comparisons run in two rounds, because a remembered answer must equal the one first found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// A side interface placed before Component, so its part sits at a non-zero offset.
struct Pokeable {
    virtual ~Pokeable() = default;
    virtual int Poke() = 0;
    int pokes = 0;
};

struct Plain : Component {};
struct Poker : Pokeable, Component {
    int Poke() override { return ++pokes; }
};
struct DeepPoker : Poker {
    int Poke() override { return pokes += 10; }
};

// Each N is a class of its own, so one template yields as many distinct types as a test asks for.
template <int N>
struct Many : Component {};

// The comma fold runs left to right, so on a new object Many<N> lands at index N of components().
template <int... N>
void AddMany(GameObject& go, std::integer_sequence<int, N...>) {
    (go.AddComponent<Many<N>>(), ...);
}

}  // namespace

TEST(ComponentCastTest, AgreesWithDynamicCastAcrossOffsetsAndRepeats) {
    Plain plain;
    Poker poker;
    DeepPoker deep;
    Component* cases[] = {&plain, &poker, &deep};
    // Twice each: the first answer is found, the second remembered.
    for (int round = 0; round < 2; ++round) {
        for (Component* c : cases) {
            EXPECT_EQ(ComponentCast<Pokeable>(c), dynamic_cast<Pokeable*>(c));
            EXPECT_EQ(ComponentCast<Poker>(c), dynamic_cast<Poker*>(c));
            EXPECT_EQ(ComponentCast<DeepPoker>(c), dynamic_cast<DeepPoker*>(c));
            EXPECT_EQ(ComponentCast<Plain>(c), dynamic_cast<Plain*>(c));
            EXPECT_EQ(ComponentCast<Component>(c), c);
        }
    }
    ASSERT_NE(ComponentCast<Pokeable>(static_cast<Component*>(&deep)), nullptr);
    // The 10 comes from DeepPoker's override, so the converted pointer reaches the right Pokeable
    // part.
    EXPECT_EQ(ComponentCast<Pokeable>(static_cast<Component*>(&deep))->Poke(), 10);
    EXPECT_EQ(ComponentCast<Pokeable>(static_cast<Component*>(nullptr)), nullptr);
    const Component* constPoker = &poker;
    EXPECT_EQ(ComponentCast<Poker>(constPoker), &poker);
}

TEST(ComponentCastTest, LookupsStayRightWithMoreClassesThanTheTableHolds) {
    Scene scene;
    GameObject* go = GameObject::Create("crowd");
    AddMany(*go, std::make_integer_sequence<int, 150>{});
    auto* poker = go->AddComponent<DeepPoker>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Pokeable>(), static_cast<Pokeable*>(poker));
        EXPECT_EQ(go->GetComponent<Many<149>>(), dynamic_cast<Many<149>*>(go->components()[149].get()));
        EXPECT_EQ(go->GetComponent<Plain>(), nullptr);
        std::vector<Component*> all;
        go->GetComponents(all);
        // 150 Many classes plus the DeepPoker; the transform is not in this list.
        EXPECT_EQ(all.size(), 151u);
        std::vector<Poker*> pokers;
        go->GetComponents(pokers);
        ASSERT_EQ(pokers.size(), 1u);
        EXPECT_EQ(pokers[0], poker);
    }
}
