#pragma once
// Objects from object templates by resource path, with an optional cache of preloaded templates.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/core/Singleton.h"

class ResourceManager : public Singleton<ResourceManager> {
public:
    /// Instantiates each path under the inactive "PreResContainer" and caches it; a cached path logs.
    void PreLoad(const std::vector<std::string>& paths);
    /// A new instance (of the cached object when `useCache` and cached, else of the template); null when
    /// the resource is missing.
    engine::GameObject* ResLoad(const std::string& path, bool useCache = false, engine::Transform* parent = nullptr);
    /// As ResLoad, answering the T of the new instance (null when it has none).
    template <class T>
    T* ResLoad(const std::string& path, bool useCache = false, engine::Transform* parent = nullptr) {
        engine::GameObject* go = ResLoad(path, useCache, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    bool IsCached(const std::string& path) const;

private:
    friend class Singleton<ResourceManager>;
    ResourceManager() = default;

    std::map<std::string, std::uint64_t> _pool;  // path -> cached instance id
    std::uint64_t _preResContainer = 0;
};
