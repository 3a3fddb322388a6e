#pragma once
// Effect pools by effect name and the effect actions by id.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/effects/IEffectAction.h"
#include "game/core/Singleton.h"

class EffectBehaviour;
namespace engine {
class GameObject;
class Transform;
}

class EffectManager : public Singleton<EffectManager> {
public:
    void Add(const std::string& name, EffectBehaviour* effect);
    /// The first inactive effect of the name, or null.
    EffectBehaviour* GetEffect(std::string_view name);

    /// The first registration of an id stays.
    void AddEffAction(unsigned id, std::unique_ptr<IEffectAction> action);
    IEffectAction* GetEffAction(unsigned id);
    /// Registers the seven hit and explosion actions (start-up).
    void RegisterDefaultActions();
    /// Registers an action by its class name ("VenomBombEffect", "MainHitEffAction", ...); false for an
    /// unknown name.
    bool AddEffAction(unsigned id, std::string_view actionClass);

    void Play(const std::string& name);
    void Pause(const std::string& name);
    void Stop(const std::string& name);
    void Clean(const std::string& name);
    void Remove(const std::string& name);
    void Destroy(const std::vector<std::string>& names);

    const std::vector<EffectBehaviour*>& Pool(const std::string& name);

    /// The pooled spawn shared by every action: a free instance, or a new one while `canCreate` holds
    /// (a spare when one is left); null when none can be had. The instance is active on return.
    EffectBehaviour* PooledSpawn(std::string_view name, std::string_view path, bool canCreate,
                                 const engine::Vec3& position);

    /// Builds spares of the effect `name` (template `path`) at a level's set-up until its pool and
    /// spares hold `count`. A spare wakes and joins the pool only where a new effect would have been
    /// made (see game/battle/Spares.h), so the pool hands out what it would have.
    void Reserve(const std::string& name, const std::string& path, int count);
    /// Every registered action's Reserve.
    void ReserveActions();
    int SpareCount(const std::string& name) const;
    /// A spare of `name` still waiting, to read its make-up; null when none is.
    const engine::GameObject* PeekSpare(std::string_view name) const;

private:
    friend class Singleton<EffectManager>;
    EffectManager() = default;
    void Prune(std::vector<EffectBehaviour*>& list);

    engine::GameObject* TakeSpare(std::string_view name);

    // Looked up by name views: a spawn builds no string.
    std::map<std::string, std::vector<EffectBehaviour*>, std::less<>> _poolDic;
    std::map<std::string, std::vector<std::uint64_t>, std::less<>> _spares;  // object ids, not awake yet
    std::map<unsigned, std::unique_ptr<IEffectAction>> _effDic;
};
