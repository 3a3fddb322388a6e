/*
 * Holds the single shared registry and the error log for requests that find no fitting handler.
 */
#include "game/data/ProtocolManager.h"

#include "engine/io/Log.h"

ProtocolManager& ProtocolManager::Instance() {
    static ProtocolManager instance;
    return instance;
}

void ProtocolManager::Mismatch(std::uint32_t key, const std::string& typeName) {
    engine::Log::Error("Key:" + std::to_string(key) + " does not match T:" + typeName);
}
