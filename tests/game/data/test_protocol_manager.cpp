/*
 * Checks that ProtocolManager passes a request to the handler under its key only when the data
 * type fits that handler. The manager is one shared instance, so the fixture empties it before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/io/Log.h"
#include "game/data/ProtocolManager.h"
#include "game/data/TutorialProtocol.h"

namespace {

class CountingProtocol : public IProtocol<int> {
public:
    // Static, because the test never gets hold of the registered handler object; SetUp must
    // therefore reset it.
    static inline int requests = 0;
    void Request(const int& data) override { requests += data; }
    void Response() override {}
};

class Protocols : public ::testing::Test {
protected:
    void SetUp() override {
        ProtocolManager::Instance().Clear();
        CountingProtocol::requests = 0;
    }
    void TearDown() override { ProtocolManager::Instance().Clear(); }
};

TEST_F(Protocols, ARegisteredHandlerTakesItsData) {
    ProtocolManager& pm = ProtocolManager::Instance();
    pm.Register<CountingProtocol, int>(7);
    pm.Register<TutorialProtocol, TutorialProtocolData>(7);  // the key is taken: kept as it is
    pm.Request(7, 5);
    EXPECT_EQ(CountingProtocol::requests, 5);
    engine::LogCapture log;
    // A wrong data type under a taken key and an unused key end alike: one error line, no handler
    // run, and the sum stays at 5.
    pm.Request(7, TutorialProtocolData{});
    pm.Request(8, 1);
    EXPECT_TRUE(log.Contains("Key:7 does not match T:"));
    EXPECT_TRUE(log.Contains("Key:8 does not match T:"));
    EXPECT_EQ(CountingProtocol::requests, 5);
}

TEST_F(Protocols, TheTutorialHandlerOnlyLogs) {
    ProtocolManager& pm = ProtocolManager::Instance();
    pm.Register<TutorialProtocol, TutorialProtocolData>(1);
    engine::LogCapture log;
    pm.Request(1, TutorialProtocolData{"p", "k", true, "2"});
    EXPECT_TRUE(log.Contains("@@@@"));
    TutorialProtocol t;
    EXPECT_THROW(t.Response(), std::logic_error);
}

}  // namespace
