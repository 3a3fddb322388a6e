// The dialogue check at level start and after a pass.
#include <gtest/gtest.h>

#include "CoreTestUtil.h"
#include "game/core/CommandNotifications.h"
#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/LanguageManager.h"
#include "game/data/NpcData.h"

using namespace coretest;
using CN = CommandNotifications;

namespace {
// Gathers the lines of every SHOW_DIALOGUE send, so a test can count and read them. A body that is
// not a vector of DialogueVO gives a null pointer and adds nothing.
class DialogueCatcher : public engine::Mediator {
public:
    DialogueCatcher() : engine::Mediator("TEST_DIALOGUE") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"SHOW_DIALOGUE"}; }
    void HandleNotification(const engine::Notification& n) override {
        if (const auto* v = n.BodyAs<std::vector<DialogueVO>>()) lines.insert(lines.end(), v->begin(), v->end());
    }
    std::vector<DialogueVO> lines;
};

// Builds a table row with NPC 3. In these tests repeat 0 shows the line once, 1 shows it at each
// check and 2 shows nothing.
NpcLevelStruct Row(int id, int level, int repeat, int text = 100) { return {id, level, 3, 0, repeat, text}; }
}  // namespace

class DialogueCheck : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        catcher = std::make_shared<DialogueCatcher>();
        // Registered after the base set-up, because the facade it joins belongs to the booted
        // game.
        GameFacade::Instance().RegisterMediator(catcher);
    }
    void TearDown() override {
        // Removed by the name given to the constructor, and before the base tear-down, while the
        // facade is still there.
        GameFacade::Instance().RemoveMediator("TEST_DIALOGUE");
        BootedGameTest::TearDown();
    }
    void SetRows(std::vector<NpcLevelStruct> rows) { ConfigManager::Instance().NpcLevelStruct = std::move(rows); }
    /// Sends the level-start check with a counting action; returns how often the action ran at once.
    int CheckStart() {
        // Spelled as std::function<void()> rather than auto: the body travels as a std::any, which
        // yields its content only under the exact stored type, and a bare lambda has a type of its
        // own.
        std::function<void()> action = [this] { ++actionRuns; };
        int before = actionRuns;
        GameFacade::Instance().SendNotification(CN::DIALOGUE_CHECK_START, action);
        // The difference shows what happened inside the send: 1 means the level may start at once,
        // 0 means a dialogue holds the action back.
        return actionRuns - before;
    }
    std::shared_ptr<DialogueCatcher> catcher;
    int actionRuns = 0;
};

TEST_F(DialogueCheck, AShownOnceLineOpensTheFirstTimeOnly) {
    SetRows({Row(10, 1, 0, 7)});
    EXPECT_EQ(CheckStart(), 0);
    ASSERT_EQ(catcher->lines.size(), 1u);
    // A reference into the catcher's vector, valid only while no further line is added.
    const DialogueVO& vo = catcher->lines[0];
    const std::string text7 = LanguageManager::Instance().GetLanguage()->GetTxt(7);
    EXPECT_FALSE(text7.empty());
    EXPECT_EQ(vo.content, text7);
    EXPECT_EQ(vo.npcID, 3);
    EXPECT_EQ(vo.type, DialogueType::GameBegin);
    EXPECT_FALSE(vo.firstClickStart);
    EXPECT_FLOAT_EQ(vo.moveSpeed, 0.5f);
    EXPECT_TRUE(UIManager::Instance().GetView<BaseView>(ViewNames::DIALOGUE_VIEW)->IsShow());
    // The row id is stored as seen as soon as the line opens, before the callback runs.
    EXPECT_TRUE(GameData::NpcData->Contains(10));
    // Closing the line runs the level-start action.
    ASSERT_TRUE(vo.callback);
    vo.callback();
    EXPECT_EQ(actionRuns, 1);
    // The next attempt skips the line and starts at once.
    EXPECT_EQ(CheckStart(), 1);
    EXPECT_EQ(catcher->lines.size(), 1u);
}

TEST_F(DialogueCheck, ARepeatedLineOpensEveryTime) {
    SetRows({Row(10, 1, 1)});
    EXPECT_EQ(CheckStart(), 0);
    EXPECT_EQ(CheckStart(), 0);
    EXPECT_EQ(catcher->lines.size(), 2u);
}

TEST_F(DialogueCheck, TheSecondStartRowShowsWhenTheFirstWasSeen) {
    // Start rows sit at even positions; the odd ones between are after-pass rows.
    SetRows({Row(10, 1, 0, 1), Row(11, 9, 0), Row(12, 1, 0, 2), Row(13, 9, 0)});
    // With row 10 marked as seen, the check passes over position 0 and takes position 2, row 12,
    // whose text id is 2. The rows for level 9 could not match level 1 in any case.
    GameData::NpcData->SaveNpcLevelID(10);
    EXPECT_EQ(CheckStart(), 0);
    ASSERT_EQ(catcher->lines.size(), 1u);
    EXPECT_EQ(catcher->lines[0].content, LanguageManager::Instance().GetLanguage()->GetTxt(2));
    EXPECT_FALSE(catcher->lines[0].content.empty());
}

TEST_F(DialogueCheck, EachCheckLooksAtItsOwnHalfOfTheTable) {
    // Each case gives the rows, the check to send and the number of lines expected. In the third,
    // CurLevel 1 means actual level 2, so the after-pass check looks for level 1 and finds it in
    // Row(2, 1, 1) at odd position 1. The last has a matching start row, but its repeat value 2
    // keeps it silent.
    struct Case {
        std::vector<NpcLevelStruct> rows;
        bool atStart;
        size_t lines;
    };
    // Actual level 1; after a pass the level has moved on to 2 and the check looks at level 1.
    for (const Case& c : {Case{{Row(1, 5, 1), Row(2, 1, 1)}, true, 0}, Case{{Row(1, 1, 1), Row(2, 5, 1)}, false, 0},
                          Case{{Row(1, 5, 1), Row(2, 1, 1)}, false, 1}, Case{{Row(1, 1, 1), Row(2, 5, 1)}, true, 1},
                          Case{{Row(1, 1, 2)}, true, 0}}) {
        SCOPED_TRACE(c.atStart ? "start" : "after pass");
        // All cases share one catcher, so lines of the previous case must go before the count.
        catcher->lines.clear();
        SetRows(c.rows);
        GameData::CurLevel = c.atStart ? 0 : 1;
        if (c.atStart) {
            bool ranAtOnce = CheckStart() == 1;
            EXPECT_EQ(ranAtOnce, c.lines == 0);
        } else {
            GameFacade::Instance().SendNotification(CN::DIALOGUE_CHECK_RESULT);
        }
        EXPECT_EQ(catcher->lines.size(), c.lines);
        if (!c.atStart && c.lines) {
            // Nothing waits for an after-pass line to close, so it carries no action.
            EXPECT_FALSE(catcher->lines[0].callback);
        }
    }
}
