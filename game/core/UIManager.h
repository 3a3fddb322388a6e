#pragma once
// The view manager: views by view key, shown and hidden by key (optionally with a notification), and
// the layer roots the screens live in (UI canvases under "MainCanvas", sprite layers as scene objects).
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/BaseView.h"
#include "game/core/Singleton.h"

struct LayerInfo {
    int Layer = 0;
    std::uint64_t TranId = 0;  // the root object, by id
};

enum class LayerKind : int { UI = 0, Sprite = 1 };

class GameFacade;

class UIManager : public Singleton<UIManager> {
public:
    static constexpr int LAYER_LONG = 1;
    static constexpr int LAYER_MID = 60;
    static constexpr int LAYER_SHORT = 80;
    static constexpr int LAYER_SHORTEST = 90;
    static constexpr int LAYER_TOP = 100;
    static constexpr int LAYER_TOP_TIP = 120;
    static constexpr int LAYER_SPRITE = 40;
    static constexpr int LAYER_SPRITE_SHORT = 110;
    static constexpr int LAYER_UI_130 = 130;

    static inline float Screen_WF = 0;

    float uiHeight = 0;
    float screenHeight = 0;
    float screenWide = 0;
    float screenScale = 1;
    float originalHeight = 0;
    bool isPropertyViewShow = false;

    /// Finds "MainCamera" and "MainCanvas" and builds the nine layers; once, after the registrations.
    void Init();

    // View registry.
    void RegisterView(const std::string& key, std::unique_ptr<BaseView> view);
    void ShowView(const std::string& key, std::function<void()> callback = nullptr);
    void ShowView(const std::string& key, const std::string& notification, std::function<void()> callback = nullptr);
    void ShowView(const std::string& key, const std::string& notification, std::any body,
                  std::function<void()> callback);
    void ShowView(const std::vector<std::string>& keys);
    void HideView(const std::string& key, std::function<void()> callback = nullptr);
    void HideView(const std::string& key, const std::string& notification, std::function<void()> callback = nullptr);
    void HideViews(const std::vector<std::string>& keys);
    void RemoveView(const std::string& key);
    bool HasView(const std::string& key) const { return _viewDic.count(key) != 0; }
    /// The view when it is a T; for an unknown key logs and answers a fresh empty BaseView (so null for
    /// any other T).
    template <class T>
    T* GetView(const std::string& key) {
        return dynamic_cast<T*>(FindView(key));
    }

    // Layers.
    engine::Transform& GetLayerTran(int order);
    int GetLayerOrder(int order);
    bool HasLayer(int order) const { return _layerDic.count(order) != 0; }
    void LayerShake(int order, float duration, const engine::Vec3& strength, int vibrato, float randomness,
                    bool fadeOut);
    void LayerShake(int order, float duration, const engine::Vec3& strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut, std::function<void()> callback);
    /// Puts the layer root at the world origin (the position is ignored: its one caller passes the origin).
    void SetLayerPos(int order, const engine::Vec3& position);

    // Screen values.
    engine::GameObject* mainCanvas() const;
    engine::GameObject* mainCamera() const;
    float screenWideHalf() const { return screenWide * 0.5f; }
    float screenHeightHalf() const { return screenHeight * 0.5f; }
    float uiHeightHalf() const { return uiHeight * 0.5f; }
    float originalHeightHalf() const { return originalHeight * 0.5f; }
    float GetScreenWide() const;
    bool GetPropertyViewShow() const { return isPropertyViewShow; }
    void SetPropertyViewShow(bool show) { isPropertyViewShow = show; }

private:
    friend class Singleton<UIManager>;
    UIManager();

    BaseView* FindView(const std::string& key);
    void SetLayer(int order, LayerKind kind);
    engine::Transform* LayerRoot(int order) const;

    std::uint64_t _mainCamera = 0;
    std::uint64_t _mainCanvas = 0;
    std::map<int, LayerInfo> _layerDic;
    std::map<std::string, std::unique_ptr<BaseView>> _viewDic;
    std::vector<std::unique_ptr<BaseView>> _emptyViews;
    GameFacade* _facade;
};
