/*
 * Turns checked JSON nodes into object trees. A template is loaded, checked and cached by path,
 * then Build and BuildInactive call each other down the tree: an object is made inactive, given
 * its properties, shown to the node readers and filled with components and children. A node that
 * refers to another template is replaced by that template's tree, with the node's own properties
 * laid over it. The check must come before the build, which reads required fields without testing
 * them. The chain of open templates and the one being built now are shared state that nested
 * builds save and restore.
 */
#include "engine/core/Template.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// A local static, so factories may be registered from static initialisers of other files before
// this one has run its own. std::less<> lets find take a string_view.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> f;
    return f;
}

// Looked up by the caller's path as it is, without making a key string.
struct PathHash {
    using is_transparent = void;
    // The standard gives a string and a string_view of the same characters the same hash, so both
    // find the same entry.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The trees are const and shared: a build or parsed data holding one keeps it valid after
// ClearCache.
struct TemplateCache {
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>, PathHash, std::equal_to<>> byPath;
    std::vector<Templates::NodeReader> readers;
};
TemplateCache& Cache() {
    static TemplateCache c;
    return c;
}

// Counts template references, not child nodes: the outermost template is 0, 16 is still built and
// 17 is refused.
constexpr int kMaxTemplateDepth = 16;

// Both sizes are inclusive: with 2 and 3, [1, 2] passes while [1] and [1, "2"] fail.
bool IsNumberArray(const nlohmann::json& j, size_t minSize, size_t maxSize) {
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize) return false;
    for (const auto& e : j) {
        if (!e.is_number()) return false;
    }
    return true;
}

// Stops at the first problem. Missing optional keys and keys it does not know pass; a referenced
// template is not opened here, only when it is built.
bool CheckNode(const nlohmann::json& node, const std::string& where, std::string& error) {
    if (!node.is_object()) {
        error = where + ": a node must be an object";
        return false;
    }
    auto bad = [&](const char* what) {
        error = where + ": " + what;
        return false;
    };
    if (auto it = node.find("name"); it != node.end() && !it->is_string()) return bad("\"name\" must be a string");
    if (auto it = node.find("active"); it != node.end() && !it->is_boolean())
        return bad("\"active\" must be true or false");
    // The type test must come first, as get<int> throws on a string or an object.
    if (auto it = node.find("layer"); it != node.end() &&
                                      (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 31))
        return bad("\"layer\" must be an integer 0..31");
    if (auto it = node.find("tag"); it != node.end() && !it->is_string()) return bad("\"tag\" must be a string");
    if (auto it = node.find("template"); it != node.end() && !it->is_string())
        return bad("\"template\" must be a path");
    if (auto it = node.find("position"); it != node.end() && !IsNumberArray(*it, 2, 3))
        return bad("\"position\" must be [x, y] or [x, y, z]");
    if (auto it = node.find("scale"); it != node.end() && !IsNumberArray(*it, 2, 3))
        return bad("\"scale\" must be [x, y] or [x, y, z]");
    if (auto it = node.find("rotation"); it != node.end() && !it->is_number())
        return bad("\"rotation\" must be a number");
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) return bad("\"components\" must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& c = (*it)[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                error = where + ": component " + std::to_string(i) + " needs a \"type\" string";
                return false;
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) return bad("\"children\" must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            std::string childWhere = where + "/";
            const auto& child = (*it)[i];
            // An unnamed second child of Ship is reported as Ship/#1.
            childWhere += child.is_object() && child.contains("name") && child["name"].is_string()
                              ? child["name"].get<std::string>()
                              : "#" + std::to_string(i);
            if (!CheckNode(child, childWhere, error)) return false;
        }
    }
    return true;
}

std::shared_ptr<const nlohmann::json> LoadChecked(std::string_view path) {
    TemplateCache& cache = Cache();
    // A hit costs no key string. Failures are not stored, so a bad path is tried and logged again
    // on each request.
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
    const std::string key(path);
    std::string error;
    auto json = Resources::LoadJson(path, &error);
    if (!json) {
        Log::Error("template error: " + key + ": " + error);
        return nullptr;
    }
    if (!Templates::Check(*json, error)) {
        Log::Error("template error: " + key + ": " + error);
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(*json));
    cache.byPath.emplace(key, shared);
    return shared;
}

void ApplyTransform(GameObject& go, const nlohmann::json& node) {
    Transform& t = go.transform();
    Vec3 p = t.localPosition();
    if (ReadField(node, "position", p)) t.SetLocalPosition(p);
    float r = 0;
    if (ReadField(node, "rotation", r)) t.SetLocalRotation(r);
    Vec3 s = t.localScale();
    if (ReadField(node, "scale", s)) t.SetLocalScale(s);
}

// Runs twice on an object made through a reference: first with the inner template's node, then
// with the referring one, whose keys win.
void ApplyNodeProperties(GameObject& go, const nlohmann::json& node) {
    std::string_view name;
    if (ReadField(node, "name", name)) go.SetName(std::string(name));
    int layer = 0;
    if (ReadField(node, "layer", layer)) go.SetLayer(layer);
    std::string_view tag;
    if (ReadField(node, "tag", tag)) go.SetTag(std::string(tag));
    ApplyTransform(go, node);
}

GameObject* Build(const nlohmann::json& node, Transform* parent, std::string_view source, int depth);

// Node readers parse fields of the node itself, so a wrong type there is the template's fault too.
void RunReaders(GameObject& go, const nlohmann::json& node, std::string_view source) {
    // Each reader has its own try, so one that throws does not stop the next. A reader must not
    // add readers: that could move the vector under this loop.
    for (const auto& reader : Cache().readers) {
        try {
            reader(go, node);
        } catch (const std::exception& e) {
            Log::Error("template error: " + std::string(source) + ": node " + go.name() + ": " + e.what());
        }
    }
}

// The cached template whose nodes are being built now (innermost), null for an in-memory node.
const std::shared_ptr<const nlohmann::json>* g_building = nullptr;

// Sets g_building for one block and puts the outer value back on exit, by exception too. It holds
// only the address of the caller's shared_ptr, which must outlive the scope.
struct BuildingScope {
    const std::shared_ptr<const nlohmann::json>* saved;
    explicit BuildingScope(const std::shared_ptr<const nlohmann::json>* now) : saved(g_building) { g_building = now; }
    ~BuildingScope() { g_building = saved; }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;
};

// The templates being instanced right now, outermost first; one that refers back to itself stops there.
std::vector<std::string_view>& Chain() {
    static std::vector<std::string_view> chain;
    return chain;
}

// Creates the node's object inactive (so nothing wakes before the whole tree exists) and fills it.
GameObject* BuildInactive(const nlohmann::json& node, Transform* parent, std::string_view source, int depth,
                          bool& active) {
    // Handed back instead of applied, so that the caller can switch the object on once its tree is
    // complete.
    active = true;
    ReadField(node, "active", active);
    if (depth > kMaxTemplateDepth) {
        Log::Error("template error: " + std::string(source) + ": templates nested too deep");
        return nullptr;
    }
    GameObject* go = nullptr;
    if (auto it = node.find("template"); it != node.end()) {
        const std::string& inner = it->get_ref<const std::string&>();
        auto& chain = Chain();
        // Example: A refers to B and B to A. While B is built the chain holds A, so the reference
        // is refused. A direct self-reference is caught by source, which is not on the chain yet.
        if (inner == source || std::find(chain.begin(), chain.end(), inner) != chain.end()) {
            Log::Error("template error: " + std::string(source) + ": template " + inner + " contains itself");
            return nullptr;
        }
        auto innerJson = LoadChecked(inner);
        if (!innerJson) return nullptr;
        bool innerActive = true;
        chain.push_back(source);
        {
            // Ends before the overrides below: the referring node belongs to the outer template,
            // and Building must return that one while its readers run.
            BuildingScope building(&innerJson);
            go = BuildInactive(*innerJson, parent, inner, depth + 1, innerActive);
        }
        chain.pop_back();
        if (!go) return nullptr;
        ApplyNodeProperties(*go, node);  // the referencing node overrides name, layer, tag and transform
        RunReaders(*go, node, source);   // and what extra readers take
        // The referring node decides if it has the key; otherwise the inner root's own flag
        // counts.
        if (!node.contains("active")) active = innerActive;
        // The object already has the inner template's components and children; lists of these on
        // the referring node are not read.
        return go;
    }
    go = Scene::Current().CreateObject("GameObject", parent);
    go->SetActive(false);
    ApplyNodeProperties(*go, node);
    RunReaders(*go, node, source);
    if (auto it = node.find("components"); it != node.end()) {
        for (const auto& c : *it) {
            const std::string& type = c.find("type")->get_ref<const std::string&>();
            auto component = ComponentRegistry::Create(type);
            if (!component) {
                Log::Error("template error: " + std::string(source) + ": unknown component type \"" + type + "\" on " +
                           go->name());
                // Only this component is left out; the rest of the node is still built.
                continue;
            }
            try {
                go->AddComponent(std::move(component), &c);
            } catch (const std::exception& e) {
                Log::Error("template error: " + std::string(source) + ": component \"" + type + "\" on " + go->name() + ": " +
                           e.what());
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        // depth stays the same, as a child is not in itself a template reference. A child that
        // cannot be built is left out and its siblings go on.
        for (const auto& child : *it) Build(child, &go->transform(), source, depth);
    }
    return go;
}

// Builds a node and gives it its own active flag; used for children, whose parent is still inactive.
GameObject* Build(const nlohmann::json& node, Transform* parent, std::string_view source, int depth) {
    bool active = true;
    GameObject* go = BuildInactive(node, parent, source, depth, active);
    // For a child this only sets its own flag, the parent being inactive still; for the root it
    // comes after the whole tree is in place.
    if (go) go->SetActive(active);
    return go;
}

}  // namespace

void ComponentRegistry::Register(std::string type, Factory factory) { Factories()[std::move(type)] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view type) {
    auto& f = Factories();
    auto it = f.find(type);
    return it == f.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view type) { return Factories().find(type) != Factories().end(); }

bool Templates::Check(const nlohmann::json& node, std::string& error) {
    std::string where = node.is_object() && node.contains("name") && node["name"].is_string()
                            ? node["name"].get<std::string>()
                            : std::string("<root>");
    return CheckNode(node, where, error);
}

// The node is checked on each call, since it has no cache entry to vouch for it. The null scope
// hides an outer template when this is called in the middle of another build.
GameObject* Templates::InstantiateNode(const nlohmann::json& node, Transform* parent, std::string_view source) {
    std::string src(source);
    std::string error;
    if (!Check(node, error)) {
        Log::Error("template error: " + src + ": " + error);
        return nullptr;
    }
    // The root is built inactive and switched on last, so Awake and OnEnable run once, in tree order,
    // with every object and component of the tree in place.
    BuildingScope building(nullptr);
    return Build(node, parent, src, 0);
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    auto json = LoadChecked(path);
    if (!json) return nullptr;
    // The local json keeps the tree alive to the end of the build, even if a callback clears the
    // cache.
    BuildingScope building(&json);
    return Build(*json, parent, path, 0);
}

std::shared_ptr<const nlohmann::json> Templates::Building() { return g_building ? *g_building : nullptr; }

bool Templates::Preload(std::string_view path) { return LoadChecked(path) != nullptr; }

std::shared_ptr<const nlohmann::json> Templates::Load(std::string_view path) { return LoadChecked(path); }

// Readers stay registered. The next request for a path loads and checks it again.
void Templates::ClearCache() { Cache().byPath.clear(); }

void Templates::AddNodeReader(NodeReader reader) { Cache().readers.push_back(std::move(reader)); }

}  // namespace engine
