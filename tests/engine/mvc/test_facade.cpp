/*
 * Drives the Facade singleton and checks the exact order in which a send reaches its listeners. A
 * send runs the command mapped to its name first, then the mediators in registration order, and a
 * trace hook hears it before the mediators do. Test classes write a line to g_log from their
 * callbacks, and the tests compare the whole log, so both order and absence are checked. The
 * fixture drops the singleton before and after each test, so nothing registered in one test
 * reaches the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/AllocCounter.h"
#include "engine/mvc/Mvc.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;
// Points at the running test's log, and is null outside a test, when Note drops its lines.
Lines* g_log = nullptr;

void Note(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

// A mediator whose reaction to each name is set by the test.
class Probe : public Mediator {
public:
    using Reaction = std::function<void(Probe&, const Notification&)>;
    Probe(std::string name, std::vector<std::string> interests, Reaction react = nullptr)
        : Mediator(std::move(name)), _interests(std::move(interests)), _react(std::move(react)) {}
    std::vector<std::string> ListNotificationInterests() const override { return _interests; }
    // Writes its line before reacting, so in the log an outer notification stands ahead of
    // whatever its handler sends or removes.
    void HandleNotification(const Notification& n) override {
        Note(MediatorName() + ":" + n.Name());
        if (_react) _react(*this, n);
    }
    void OnRegister() override { Note(MediatorName() + ".OnRegister"); }
    void OnRemove() override { Note(MediatorName() + ".OnRemove"); }

private:
    std::vector<std::string> _interests;
    Reaction _react;
};

class FacadeTest : public ::testing::Test {
protected:
    // The old instance goes before g_log is set, so callbacks from its destruction can't write
    // into the new test's log.
    void SetUp() override {
        Facade::ResetInstance();
        g_log = &log;
    }
    // g_log is cleared last: the log is still alive while the facade is torn down, but will be
    // gone once the fixture is.
    void TearDown() override {
        Facade::ResetInstance();
        ClearBodySummaries();
        g_log = nullptr;
    }
    // Looks the instance up on each call instead of keeping a reference, which ResetInstance would
    // leave dangling.
    static Facade& F() { return Facade::Instance(); }
    // Registering also logs an OnRegister line, which is why many tests clear the log once their
    // mediators are added.
    std::shared_ptr<Probe> Add(std::string name, std::vector<std::string> interests, Probe::Reaction r = nullptr) {
        auto p = std::make_shared<Probe>(std::move(name), std::move(interests), std::move(r));
        EXPECT_TRUE(F().RegisterMediator(p));
        return p;
    }
    Lines log;
};

}  // namespace

// The names are registered out of alphabetical order, and C lists PONG before PING. Neither
// changes the delivery: only the order of registration does.
TEST_F(FacadeTest, MediatorsReceiveTheirNamesInRegistrationOrder) {
    Add("B", {"PING", "PONG"});
    Add("A", {"PING"});
    Add("C", {"PONG", "PING"});
    log.clear();
    F().SendNotification("PING");
    F().SendNotification("PONG");
    F().SendNotification("NOBODY");  // nothing listens, nothing maps: nothing happens
    EXPECT_EQ(log, (Lines{"B:PING", "A:PING", "C:PING", "B:PONG", "C:PONG"}));
}

TEST_F(FacadeTest, NotificationsCarryNameBodyAndType) {
    // Keeps copies, so the bodies are examined after their sends have finished.
    std::vector<Notification> seen;
    Add("M", {"SET_COIN", "TIP_ANIM", "BG_ZOOM"}, [&](Probe&, const Notification& n) { seen.push_back(n); });
    F().SendNotification("SET_COIN");
    F().SendNotification("TIP_ANIM", std::string("hello"));
    F().SendNotification("BG_ZOOM", true, "kind");
    F().SendNotification("TIP_ANIM", "literal");  // travels as std::string
    F().SendNotification("SET_COIN", 0);          // an int 0 stays an int
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[3].BodyOr<std::string>(""), "literal");
    // The fallback of -1 tells a real 0 from no body or a body of another type.
    EXPECT_EQ(seen[4].BodyOr(-1), 0);
    EXPECT_FALSE(seen[0].HasBody());
    EXPECT_EQ(seen[0].Type(), "");
    EXPECT_EQ(seen[0].BodyAs<int>(), nullptr);
    EXPECT_EQ(seen[1].BodyOr<std::string>(""), "hello");
    EXPECT_EQ(seen[1].BodyAs<int>(), nullptr);
    // A body of the wrong type is treated like no body: BodyAs gives null and BodyOr gives the
    // fallback, here 7 for a string.
    EXPECT_EQ(seen[1].BodyOr(7), 7);
    EXPECT_TRUE(seen[2].BodyOr(false));
    EXPECT_EQ(seen[2].Type(), "kind");
}

TEST_F(FacadeTest, NestedSendsAreDeliveredBeforeTheOuterDeliveryGoesOn) {
    Add("A", {"OUTER"}, [](Probe&, const Notification&) { F().SendNotification("INNER"); });
    Add("B", {"OUTER", "INNER"});
    // C answers INNER alone. A's send thus runs through B, C and D before B gets OUTER, which
    // gives a depth-first order.
    Add("C", {"INNER", "OUTER"}, [](Probe&, const Notification& n) {
        if (n.Name() == "INNER") F().SendNotification("DEEPEST", 3);
    });
    Add("D", {"DEEPEST"});
    log.clear();
    F().SendNotification("OUTER");
    EXPECT_EQ(log, (Lines{"A:OUTER", "B:INNER", "C:INNER", "D:DEEPEST", "B:OUTER", "C:OUTER"}));
}

TEST_F(FacadeTest, RemovingDuringDelivery) {
    // A removes C (later in the order) and itself; neither is called again, not even by this send.
    Add("A", {"GO"}, [](Probe&, const Notification&) {
        // Both OnRemove lines appear right away, ahead of B:GO, so removal is not put off until
        // the send ends. A removes itself while its own handler is still running, and the test
        // holds no pointer to it.
        F().RemoveMediator("C");
        F().RemoveMediator("A");
    });
    Add("B", {"GO"});
    Add("C", {"GO"});
    log.clear();
    F().SendNotification("GO");
    EXPECT_EQ(log, (Lines{"A:GO", "C.OnRemove", "A.OnRemove", "B:GO"}));
    EXPECT_FALSE(F().HasMediator("A"));
    EXPECT_FALSE(F().HasMediator("C"));
    log.clear();
    F().SendNotification("GO");
    EXPECT_EQ(log, Lines{"B:GO"});
}

TEST_F(FacadeTest, RemovingAnEarlierMediatorDuringDeliveryKeepsTheOrder) {
    Add("A", {"GO"});
    // With A gone, C moves up into the place B had. A delivery that simply went on to the next
    // index would skip C. On the second send A is no longer there, so the call removes nothing and
    // logs nothing.
    Add("B", {"GO"}, [](Probe&, const Notification&) { F().RemoveMediator("A"); });
    Add("C", {"GO"});
    log.clear();
    F().SendNotification("GO");
    F().SendNotification("GO");
    EXPECT_EQ(log, (Lines{"A:GO", "B:GO", "A.OnRemove", "C:GO", "B:GO", "C:GO"}));
}

TEST_F(FacadeTest, RegisteringDuringDeliveryTakesEffectFromTheNextSend) {
    Add("A", {"GO"}, [](Probe& self, const Notification&) {
        // Registers NEW on the first send alone; without the check the second GO would try to
        // register it again and send OTHER once more.
        if (!F().HasMediator("NEW")) {
            F().RegisterMediator(std::make_shared<Probe>("NEW", std::vector<std::string>{"GO", "OTHER"}));
            (void)self;
            F().SendNotification("OTHER");  // a nested send is a next send: NEW hears it
        }
    });
    Add("B", {"GO"});
    log.clear();
    F().SendNotification("GO");
    EXPECT_EQ(log, (Lines{"A:GO", "NEW.OnRegister", "NEW:OTHER", "B:GO"}));
    log.clear();
    F().SendNotification("GO");
    EXPECT_EQ(log, (Lines{"A:GO", "B:GO", "NEW:GO"}));
}

TEST_F(FacadeTest, ReplacingAMediatorDuringDelivery) {
    // The old one is removed and a new one takes its name: only the next send reaches the new one.
    Add("A", {"GO"}, [](Probe&, const Notification&) {
        if (F().RemoveMediator("B")) F().RegisterMediator(std::make_shared<Probe>("B", std::vector<std::string>{"GO"}));
    });
    // Holding the old mediator keeps its memory in use, so the new one can't be given the same
    // address and the pointer comparison at the end means something.
    auto oldB = Add("B", {"GO"});
    log.clear();
    F().SendNotification("GO");
    EXPECT_EQ(log, (Lines{"A:GO", "B.OnRemove", "B.OnRegister"}));
    EXPECT_NE(F().RetrieveMediator("B"), oldB.get());
}

TEST_F(FacadeTest, MediatorRegistry) {
    auto m = Add("MAIN", {"MAIN_INIT"});
    EXPECT_EQ(log, Lines{"MAIN.OnRegister"});
    EXPECT_TRUE(F().HasMediator("MAIN"));
    EXPECT_EQ(F().RetrieveMediator("MAIN"), m.get());
    EXPECT_EQ(F().RetrieveMediator<Probe>("MAIN"), m.get());
    EXPECT_EQ(F().RetrieveMediator("NONE"), nullptr);
    // A taken name is refused and the first mediator stays.
    EXPECT_FALSE(F().RegisterMediator(std::make_shared<Probe>("MAIN", std::vector<std::string>{})));
    EXPECT_EQ(F().RetrieveMediator("MAIN"), m.get());
    std::shared_ptr<Mediator> removed = F().RemoveMediator("MAIN");
    EXPECT_EQ(removed.get(), m.get());
    EXPECT_EQ(F().RemoveMediator("MAIN"), nullptr);
    // There is one OnRegister line, so the refused mediator was never told that it had been
    // registered.
    EXPECT_EQ(log, (Lines{"MAIN.OnRegister", "MAIN.OnRemove"}));
    log.clear();
    F().SendNotification("MAIN_INIT");
    EXPECT_TRUE(log.empty());
}

TEST_F(FacadeTest, MediatorViewComponent) {
    int view = 5;
    // Works without being registered. The view is stored as an int*, and View gives it back for
    // the matching type alone; another type or an empty any gives null.
    Mediator m("M", &view);
    EXPECT_EQ(m.View<int>(), &view);
    EXPECT_EQ(m.View<double>(), nullptr);
    m.SetViewComponent(std::any{});
    EXPECT_EQ(m.View<int>(), nullptr);
}

namespace {

// Global because the facade makes and destroys the commands itself, so a test has no object to
// ask. The values carry over between tests, and those that use them set them to zero first.
int g_created = 0;
int g_executed = 0;

// Takes a serial number when constructed and counts its own runs. The log line then shows whether
// two sends shared an instance: a reused one would repeat its number with runs=2.
class CountingCommand : public SimpleCommand {
public:
    CountingCommand() : _serial(++g_created) {}
    void Execute(const Notification& n) override {
        ++_runs;
        ++g_executed;
        // The -1 stands for a send without an int body, so it can be told from a body of 0.
        Note("cmd" + std::to_string(_serial) + ":" + n.Name() + ":" + std::to_string(n.BodyOr(-1)) +
             " runs=" + std::to_string(_runs));
    }

private:
    int _serial;
    int _runs = 0;  // would grow if an instance were reused
};

class SendingCommand : public SimpleCommand {
public:
    void Execute(const Notification&) override { SendNotification("FROM_COMMAND", 9); }
};

class StepOne : public SimpleCommand {
public:
    void Execute(const Notification& n) override { Note("one:" + n.Name()); }
};
class StepTwo : public SimpleCommand {
public:
    void Execute(const Notification& n) override { Note("two:" + n.Name()); }
};
// Runs its steps in the order in which they are added here.
class Both : public MacroCommand {
protected:
    void InitializeMacroCommand() override {
        AddSubCommand<StepOne>();
        AddSubCommand<StepTwo>();
    }
};

}  // namespace

TEST_F(FacadeTest, AFreshCommandForEachSend) {
    g_created = g_executed = 0;
    F().RegisterCommand<CountingCommand>("GAME_MAIN");
    // The same command can be registered by type or, as here, through a function that makes it;
    // both must give a new object per send.
    F().RegisterCommand("GAME_START", [] { return std::make_unique<CountingCommand>(); });
    EXPECT_TRUE(F().HasCommand("GAME_MAIN"));
    EXPECT_EQ(g_created, 0);  // nothing is made until a send
    F().SendNotification("GAME_MAIN");
    F().SendNotification("GAME_MAIN", 4);
    F().SendNotification("GAME_START", 0);
    EXPECT_EQ(log, (Lines{"cmd1:GAME_MAIN:-1 runs=1", "cmd2:GAME_MAIN:4 runs=1", "cmd3:GAME_START:0 runs=1"}));
    EXPECT_EQ(g_executed, 3);
    F().RemoveCommand("GAME_MAIN");
    EXPECT_FALSE(F().HasCommand("GAME_MAIN"));
    F().SendNotification("GAME_MAIN");
    EXPECT_EQ(g_executed, 3);
}

// The command sends while GO is still being handled. M therefore hears FROM_COMMAND first and GO
// second, although GO was sent first.
TEST_F(FacadeTest, CommandsRunBeforeMediatorsAndMaySend) {
    F().RegisterCommand<SendingCommand>("GO");
    Add("M", {"GO", "FROM_COMMAND"});
    log.clear();
    F().SendNotification("GO");
    EXPECT_EQ(log, (Lines{"M:FROM_COMMAND", "M:GO"}));
}

TEST_F(FacadeTest, MacroCommandRunsItsStepsInOrder) {
    F().RegisterCommand<Both>("BOTH");
    F().SendNotification("BOTH");
    // The second send shows that steps don't pile up: a list that grew with each run would give
    // more than two lines here.
    F().SendNotification("BOTH");
    EXPECT_EQ(log, (Lines{"one:BOTH", "two:BOTH", "one:BOTH", "two:BOTH"}));
}

TEST_F(FacadeTest, TraceHookSeesEverySendBeforeDelivery) {
    Lines trace;
    // The hook holds a reference to the local trace, so it must be taken out before this test
    // returns. It runs for nested sends and for names that nobody hears.
    F().SetTraceHook([&](const Notification& n) {
        trace.push_back(n.Name() + "|" + SummarizeBody(n.Body()) + "|" + n.Type());
        Note("trace:" + n.Name());
    });
    Add("A", {"OUTER"}, [](Probe&, const Notification&) { F().SendNotification("INNER", 2.5f); });
    log.clear();
    F().SendNotification("OUTER", 1, "t");
    F().SendNotification("UNHEARD", std::string("text"));
    EXPECT_EQ(trace, (Lines{"OUTER|1|t", "INNER|2.5|", "UNHEARD|text|"}));
    EXPECT_EQ(log, (Lines{"trace:OUTER", "A:OUTER", "trace:INNER", "trace:UNHEARD"}));
    F().SetTraceHook(nullptr);
    // Sent after the hook was removed, so the trace stays at its three entries.
    F().SendNotification("OUTER");
    EXPECT_EQ(trace.size(), 3u);
}

namespace {

class CoinProxy : public Proxy {
public:
    CoinProxy() : Proxy("MAIN", 10) {}
    void OnRegister() override { Note("proxy.OnRegister"); }
    void OnRemove() override { Note("proxy.OnRemove"); }
    // any_cast throws if the data is not an int, so a wrong type ends the test instead of giving a
    // false number.
    int Coins() const { return std::any_cast<int>(Data()); }
};

class GameLikeFacade : public Facade {
protected:
    // The base version runs first, so the model is set up before proxies are registered with it.
    // InitializeController follows the same order for its command.
    void InitializeModel() override {
        Facade::InitializeModel();
        Note("model");
        RegisterProxy(std::make_shared<CoinProxy>());
        // Initialisation may already reach the instance.
        Facade::Instance().RegisterProxy(std::make_shared<Proxy>("GAMING"));
    }
    void InitializeController() override {
        Facade::InitializeController();
        Note("controller");
        RegisterCommand<CountingCommand>("GAME_MAIN");
    }
    void InitializeView() override { Note("view"); }
};

}  // namespace

TEST_F(FacadeTest, ProxyRegistry) {
    auto p = std::make_shared<CoinProxy>();
    F().RegisterProxy(p);
    EXPECT_TRUE(F().HasProxy("MAIN"));
    EXPECT_EQ(F().RetrieveProxy("MAIN"), p.get());
    EXPECT_EQ(F().RetrieveProxy<CoinProxy>("MAIN")->Coins(), 10);
    EXPECT_EQ(F().RetrieveProxy("NONE"), nullptr);
    // A second proxy of the same name replaces the first.
    auto q = std::make_shared<CoinProxy>();
    F().RegisterProxy(q);
    EXPECT_EQ(F().RetrieveProxy("MAIN"), q.get());
    EXPECT_EQ(F().RemoveProxy("MAIN"), q);
    EXPECT_FALSE(F().HasProxy("MAIN"));
    EXPECT_EQ(F().RemoveProxy("MAIN"), nullptr);
    // On replacement the old proxy's OnRemove comes before the new one's OnRegister. Mediators
    // differ here: a taken mediator name is refused.
    EXPECT_EQ(log, (Lines{"proxy.OnRegister", "proxy.OnRemove", "proxy.OnRegister", "proxy.OnRemove"}));
}

TEST_F(FacadeTest, SubclassInitialisesModelControllerThenView) {
    // Has to come before any call to Facade::Instance() in this test, because that call creates an
    // instance when there is none. SetUp has just removed the old one.
    GameLikeFacade& f = Facade::GetInstance<GameLikeFacade>();
    EXPECT_EQ(&Facade::Instance(), &f);
    EXPECT_EQ(&Facade::GetInstance<GameLikeFacade>(), &f);
    // proxy.OnRegister appears once although two proxies are registered, since GAMING is a plain
    // Proxy that writes no line.
    EXPECT_EQ(log, (Lines{"model", "proxy.OnRegister", "controller", "view"}));
    EXPECT_TRUE(f.HasProxy("GAMING"));
    EXPECT_EQ(f.RetrieveProxy<CoinProxy>("MAIN")->Coins(), 10);
    EXPECT_TRUE(f.HasCommand("GAME_MAIN"));
    // Notifiers send through the instance.
    Proxy sender("S");
    // Starts the count again, so the 1 below can only come from this send. The sender was never
    // registered and still reaches the command.
    g_created = 0;
    sender.SendNotification("GAME_MAIN", 1);
    EXPECT_EQ(g_created, 1);
    EXPECT_EQ(&Notifier::GetFacade(), &f);
}

TEST_F(FacadeTest, FirstCreationFromTwoThreadsMakesOneFacade) {
    // Whether the two threads really meet in the creation depends on timing, so it is tried 20
    // times, each round starting without an instance.
    for (int round = 0; round < 20; ++round) {
        Facade::ResetInstance();
        // Each thread writes its own slot, and the slots are read after both joins, so the results
        // need no lock.
        Facade* seen[2] = {nullptr, nullptr};
        std::thread a([&] { seen[0] = &Facade::GetInstance<GameLikeFacade>(); });
        std::thread b([&] { seen[1] = &Facade::GetInstance<GameLikeFacade>(); });
        a.join();
        b.join();
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_NE(seen[0], nullptr);
    }
    g_log = nullptr;  // the threads logged concurrently; nothing to check there
}

TEST_F(FacadeTest, ResetInstanceStartsOver) {
    Add("A", {"GO"});
    F().RegisterCommand<CountingCommand>("GO");
    Facade* first = &F();
    Facade::ResetInstance();
    EXPECT_FALSE(Facade::HasInstance());
    // Drops the lines written so far. If either the mediator or the command had outlived the
    // reset, the send below would leave a new line.
    log.clear();
    F().SendNotification("GO");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(F().HasMediator("A"));
    (void)first;
}

// Hears one name and notes only where it was, so that the send is all a count sees.
class Counting : public Mediator {
public:
    Counting() : Mediator("LISTENER_OF_THE_COINS") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"BATTLE_VIEW_GET_COIN_ANI"}; }
    void HandleNotification(const Notification& n) override {
        ++heard;
        // Keeps the address and not the text. The test reads it after the send has ended, so it
        // relies on the name outliving the notification.
        seen = &n.Name();
    }
    int heard = 0;
    const std::string* seen = nullptr;
};

TEST_F(FacadeTest, ASendOfALongNameCopiesNoName) {
    auto m = std::make_shared<Counting>();
    ASSERT_TRUE(F().RegisterMediator(m));
    {
        // Starts counting when constructed, so it stands after the registration, which may
        // allocate. The name has 24 characters, more than common std::string types hold in place,
        // so a copy would show up as an allocation.
        testalloc::Counter first;  // a name listened to is known from the registration
        F().SendNotification("BATTLE_VIEW_GET_COIN_ANI");
        EXPECT_EQ(first.Allocations(), 0u);
    }
    // Built and sent once before the second counter starts, so that what a first send of an
    // unknown name costs is not counted. The ten later sends must allocate nothing.
    const std::string nobody = "NOBODY_LISTENS_TO_THIS_ONE_EITHER";
    F().SendNotification(nobody);
    testalloc::Counter counter;
    for (int i = 0; i < 10; ++i) {
        F().SendNotification("BATTLE_VIEW_GET_COIN_ANI", 7);
        F().SendNotification(nobody);
    }
    EXPECT_EQ(counter.Allocations(), 0u);
    // One send in the first block and ten in the loop make 11; the sends to nobody add none.
    EXPECT_EQ(m->heard, 11);
    ASSERT_NE(m->seen, nullptr);
    EXPECT_EQ(*m->seen, "BATTLE_VIEW_GET_COIN_ANI");
    const Notification n(std::string("BATTLE_VIEW_GET_COIN_ANI"), 1);
    EXPECT_EQ(&n.Name(), m->seen);  // one copy of each name
    EXPECT_EQ(Notification("NOBODY_LISTENS_TO_THIS_ONE_EITHER").Name(), "NOBODY_LISTENS_TO_THIS_ONE_EITHER");
}
