#pragma once
// Pointer input: one pointer, from the mouse or the first finger (further fingers are ignored), or from
// a script. Positions are in UI screen units: (0, 0) is the bottom left and (1080, 1920) the top right of
// the reference screen; world units are the same space centred on the origin at 0.01 per unit.
//
// The app calls BeginFrame at the start of each frame (input poll phase), then feeds what happened
// (SDL events, or ScriptedInput for headless runs); game code polls the state afterwards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class Input {
public:
    static constexpr float kScreenWidth = 1080;
    static constexpr float kScreenHeight = 1920;
    static constexpr float kUnitsToWorld = 0.01f;

    // Polling (button 0 is the only pointer; other buttons answer false).
    static bool GetMouseButtonDown(int button = 0);  // went down this frame
    static bool GetMouseButton(int button = 0);      // held now
    static bool GetMouseButtonUp(int button = 0);    // went up this frame
    static Vec2 mousePosition();                     // UI screen units
    static Vec2 mouseWorldPosition();
    static int touchCount();  // 1 while the pointer is down, else 0
    /// Where the pointer was at the start of this frame (for deltas).
    static Vec2 previousPosition();
    static bool hasPointer();  // a mouse is present or a finger has touched since the last release

    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    /// Maps window pixels (y down) of a letterboxed 9:16 view of `windowW` x `windowH` to UI screen units.
    static Vec2 WindowToScreen(float px, float py, int windowW, int windowH);

    // Feeding.
    static void BeginFrame();
    static void PointerDown(Vec2 screen);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen);
    /// Mouse and touch events of SDL; keys and text go to the focused input field. Returns true when used.
    static bool HandleSdlEvent(const SDL_Event& event, int windowW, int windowH);
    /// Forgets all state (tests, and between harness runs).
    static void Reset();

    /// Text entry goes to one receiver at a time (the focused input field).
    struct ITextReceiver {
        virtual ~ITextReceiver() = default;
        virtual void OnTextInput(std::string_view utf8) = 0;
        /// IME composition in progress (empty when it ends); `cursor` in characters.
        virtual void OnTextEditing(std::string_view composition, int cursor) = 0;
        enum class Key : std::uint8_t { Backspace, Return, Escape };
        virtual void OnKey(Key key) = 0;
    };
    static void SetTextReceiver(ITextReceiver* receiver);
    static ITextReceiver* textReceiver();

    /// The transitions of this frame, in order, for the UI dispatch.
    enum class Edge : std::uint8_t { Down, Move, Up };
    struct Transition {
        Edge edge;
        Vec2 position;
    };
    static const std::vector<Transition>& transitions();
};

/// A scripted pointer for headless runs: JSON lines `{"frame": 12, "event": "down", "x": 540, "y": 300}`
/// with event down, move or up and the position in UI screen units.
class ScriptedInput {
public:
    struct Step {
        std::int64_t frame = 0;
        Input::Edge edge = Input::Edge::Move;
        Vec2 position{};
    };

    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kMaxLines = 1000000;

    /// Parses the whole text; on the first bad line returns false with `error` naming its number.
    bool Parse(std::string_view text, std::string& error);
    /// Streams a regular file (anything else, such as a directory or a device, is refused) with at most
    /// kMaxLines lines of at most kMaxLineBytes bytes each.
    bool LoadFile(const std::string& path, std::string& error);
    void Add(Step step);
    /// Feeds every step of `frame` into Input, in file order; call right after Input::BeginFrame.
    void Feed(std::int64_t frame);
    const std::vector<Step>& steps() const { return _steps; }
    bool Done() const { return _next >= _steps.size(); }

private:
    void Adopt(std::vector<Step> parsed);

    std::vector<Step> _steps;  // sorted by frame, file order kept within a frame
    size_t _next = 0;
};

}  // namespace engine
