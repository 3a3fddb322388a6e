#include "game/core/ResourceManager.h"

#include "engine/io/Log.h"
#include "game/data/ResetRegistry.h"

namespace {
engine::GameObject* ById(std::uint64_t id) {
    if (id == 0 || !engine::Scene::HasCurrent()) return nullptr;
    return engine::Scene::Current().FindById(id);
}
}  // namespace

void ResourceManager::PreLoad(const std::vector<std::string>& paths) {
    engine::GameObject* container = ById(_preResContainer);
    if (!container) {
        container = engine::GameObject::Create("PreResContainer");
        container->SetActive(false);
        _preResContainer = container->GetInstanceID();
    }
    for (const auto& path : paths) {
        if (IsCached(path)) {
            engine::Log::Warn("PreLoad Key is exist:" + path);
            continue;
        }
        engine::GameObject* go = engine::Templates::Instantiate(path, &container->transform());
        _pool[path] = go ? go->GetInstanceID() : 0;
    }
}

bool ResourceManager::IsCached(const std::string& path) const { return _pool.count(path) != 0; }

engine::GameObject* ResourceManager::ResLoad(const std::string& path, bool useCache, engine::Transform* parent) {
    // The engine keeps each parsed template, so an instance of the cached object is an instance of its
    // template; a cached path whose object is gone falls back to the resource like an uncached one.
    (void)useCache;
    return engine::Templates::Instantiate(path, parent);
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kSoundAndResources, "ResourceManager", [] { ResourceManager::ResetInstance(); });
}  // namespace
