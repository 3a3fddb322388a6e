#pragma once
// Prepares a tester's game in a test mode: changes the in-memory state and tables only, never the store.
// Every table index it writes is checked; a row or entry that is not there is skipped with an error line.
class TestDataManager {
public:
    static TestDataManager& Instance();

    void Init();
    void InitCoin();
};
