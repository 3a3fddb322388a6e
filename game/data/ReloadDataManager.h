#pragma once
// Builds the progress snapshot from the game state and restores the state from one. The snapshot has no
// recipient in the running game; the host bridge is its only possible source.
#include <string>

class ReloadDataManager {
public:
    static ReloadDataManager& Instance();

    int reloadData = 0;

    /// Loads "reloadData" (default 0).
    void InitReload();
    void SetReloadData(int v);
    /// Builds the snapshot of the current state; returns its JSON text (also kept as `LastData`).
    std::string SetData();
    void GetData() {}
    void UploadDataSuc(const std::string&) {}
    /// Asks the host for a snapshot; false when it has none.
    bool GetReloadData();
    void GetRemoteData(const std::string& text) { RecoveryData(text); }
    /// Restores and stores the state of a snapshot; empty text does nothing, unreadable text logs an
    /// error and changes nothing.
    void RecoveryData(const std::string& text);

    const std::string& LastData() const { return _lastData; }
    void ResetState();

private:
    std::string _lastData;
};
