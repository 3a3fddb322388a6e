// The bullet pool hands out the first parked bullet of its list, whatever order they were parked in.
#include <vector>

#include "game/battle/bullets/Bullet.h"
#include "game/battle/bullets/BulletManager.h"
#include "test_role_fixture.h"

using namespace roletest;

namespace {

class BulletPoolTest : public RoleTest {
protected:
    // Taking a bullet is enough to make it live; these tests look at places in the list and launch
    // nothing.
    Bullet* Take() { return BulletManager::Instance().SpawnBullet(BulletType::FireBall, kPath); }
    // A reference to the pool's own list, so bullets taken later show up in it.
    const std::vector<Bullet*>& List() { return BulletManager::Instance().Pool(BulletType::FireBall); }
    static constexpr const char* kPath = "GameObject/Bullet/bullet_weapon2";
};

}  // namespace

TEST_F(BulletPoolTest, TheEarliestParkedPlaceComesBackFirst) {
    std::vector<Bullet*> made;
    for (int i = 0; i < 6; ++i) made.push_back(Take());
    ASSERT_EQ(List(), made);
    // Parked late in the list first, then early.
    made[4]->Clean();
    made[1]->Clean();
    made[3]->Clean();
    // Places 1, 3 and 4 are parked. The lowest wins, although 4 was parked first.
    EXPECT_EQ(Take(), made[1]);
    // Place 0 lies before the one just taken, so a search that simply went on from there would
    // miss it.
    made[0]->Clean();
    EXPECT_EQ(Take(), made[0]);
    EXPECT_EQ(Take(), made[3]);
    EXPECT_EQ(Take(), made[4]);
    EXPECT_EQ(List().size(), 6u);
}

TEST_F(BulletPoolTest, ANewBulletJoinsTheEndAndPlacesBeforeItAreStillFound) {
    std::vector<Bullet*> made;
    for (int i = 0; i < 3; ++i) made.push_back(Take());
    // All three are live, so a fourth has to be made.
    Bullet* extra = Take();
    ASSERT_EQ(List().size(), 4u);
    EXPECT_EQ(List().back(), extra);
    extra->Clean();
    // Parked after extra but earlier in the list, so it is taken first.
    made[2]->Clean();
    EXPECT_EQ(Take(), made[2]);
    EXPECT_EQ(Take(), extra);
    EXPECT_NE(Take(), extra);  // none parked: the pool grows
    EXPECT_EQ(List().size(), 5u);
}

TEST_F(BulletPoolTest, AfterTheGeneralCleanEveryBulletIsTakenAgainInListOrder) {
    for (int i = 0; i < 5; ++i) Take();
    // A copy, because List gives a reference that would change along with the pool.
    const std::vector<Bullet*> before = List();
    BulletManager::Instance().Clean();
    EXPECT_EQ(BulletManager::Instance().LiveCount(), 0);
    for (Bullet* b : before) EXPECT_EQ(Take(), b);
    EXPECT_EQ(List(), before);
    EXPECT_EQ(BulletManager::Instance().LiveCount(), 5);
}
