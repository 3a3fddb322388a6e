#pragma once
// Object templates (prefabs): JSON files under assets/ describing an object tree with components.
//
//   { "name": "bullet_main1", "active": true, "layer": 8, "tag": "Bullet",
//     "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//     "components": [ { "type": "CircleCollider2D", "radius": 0.1, "isTrigger": true } ],
//     "children": [ { "name": "Parent", ... }, { "template": "GameObject/Other", "name": "Renamed" } ] }
//
// A component's fields are the other keys of its object, read by its Deserialize. A child node with
// "template" instantiates that file in its place (its own keys override name, active and transform).
// Templates are parsed and checked once per path and cached. A reference to a template that is already
// being built further up (a cycle) is logged and left out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

/// Factories of component types by the name templates use.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Register(std::string type, Factory factory);
    template <class T>
    static void Register(std::string type) {
        Register(std::move(type), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(std::string_view type);
    static bool Has(std::string_view type);
};

class Templates {
public:
    /// A fresh copy of the template at `path` under `parent`; null (with an error line naming the path)
    /// when the file is missing or malformed.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    /// Builds an object tree from an in-memory node; `source` names it in error lines.
    static GameObject* InstantiateNode(const nlohmann::json& node, Transform* parent, std::string_view source);
    /// While a component of a cached template is made (its Deserialize), that template (the innermost
    /// for nested ones); null otherwise, and for InstantiateNode. Data parsed from a node can keep the
    /// node alive with it instead of copying it.
    static std::shared_ptr<const nlohmann::json> Building();
    /// Loads, checks and caches a template without instancing it.
    static bool Preload(std::string_view path);
    /// The cached, checked template at `path` (loaded now if need be); null when missing or malformed.
    static std::shared_ptr<const nlohmann::json> Load(std::string_view path);
    static void ClearCache();

    /// Extra per-node readers (the UI adds rect transforms); run after the node's object exists and
    /// before its components are added, and again on a node that instances another template, after its
    /// overrides.
    using NodeReader = std::function<void(GameObject&, const nlohmann::json& node)>;
    static void AddNodeReader(NodeReader reader);

    /// Checks a node tree; on failure returns false and describes the first problem in `error`.
    static bool Check(const nlohmann::json& node, std::string& error);
};

}  // namespace engine
