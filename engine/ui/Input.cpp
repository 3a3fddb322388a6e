/*
 * Keeps the state of a single pointer and fills it from SDL events or from a script.
 * HandleSdlEvent and ScriptedInput::Feed both end in PointerDown, PointerMove and PointerUp, which
 * update one shared PointerState and append to its transition list, so polling code sees the same
 * result from either source. BeginFrame has to run before a frame is fed, because it wipes the
 * per-frame flags and that list. Text and key events bypass the pointer and go to the registered
 * receiver. Scripts are parsed into a separate list and adopted only when every line was good, so
 * a failed load leaves the earlier steps in place.
 */
#include "engine/ui/Input.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// down and up are kept apart from held so that a quick tap is not lost: press and release within
// one frame leave held false but both flags true.
struct PointerState {
    bool held = false;
    bool down = false;  // this frame
    bool up = false;    // this frame
    bool present = false;
    Vec2 position{};
    Vec2 previous{};
    bool fingerActive = false;
    SDL_FingerID finger = 0;
    std::vector<Input::Transition> transitions;
    Input::ITextReceiver* text = nullptr;
};

// Built on first use, so it does not depend on the order in which static objects of other files
// are initialised.
PointerState& S() {
    static PointerState s;
    return s;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
Vec2 Input::mousePosition() { return S().position; }
Vec2 Input::mouseWorldPosition() { return ScreenToWorld(S().position); }
Vec2 Input::previousPosition() { return S().previous; }
int Input::touchCount() { return S().held ? 1 : 0; }
bool Input::hasPointer() { return S().present; }

// The centre (540, 960) becomes (0, 0) and the top right (1080, 1920) becomes (5.4, 9.6).
Vec2 Input::ScreenToWorld(Vec2 p) {
    return {(p.x - kScreenWidth * 0.5f) * kUnitsToWorld, (p.y - kScreenHeight * 0.5f) * kUnitsToWorld};
}

Vec2 Input::WorldToScreen(Vec2 w) {
    return {w.x / kUnitsToWorld + kScreenWidth * 0.5f, w.y / kUnitsToWorld + kScreenHeight * 0.5f};
}

Vec2 Input::WindowToScreen(float px, float py, int windowW, int windowH) {
    // Avoids dividing by a zero scale below.
    if (windowW <= 0 || windowH <= 0) return {};
    // The smaller ratio lets the whole view fit, and the rest becomes equal bars. A 1080 x 2400
    // window gives scale 1, ox 0 and oy 240, so window y 240 maps to 1920 and y 2160 to 0. Points
    // in the bars are not clamped: y 100 gives 2060.
    float scale = std::min(windowW / kScreenWidth, windowH / kScreenHeight);
    float ox = (windowW - kScreenWidth * scale) * 0.5f;
    float oy = (windowH - kScreenHeight * scale) * 0.5f;
    return {(px - ox) / scale, kScreenHeight - (py - oy) / scale};
}

void Input::BeginFrame() {
    PointerState& s = S();
    s.down = s.up = false;
    // Taken before the new events arrive, so position minus previous is the movement of the coming
    // frame. held and present carry over.
    s.previous = s.position;
    s.transitions.clear();
}

void Input::PointerDown(Vec2 p) {
    PointerState& s = S();
    s.position = p;
    s.present = true;
    // A repeated press moves the position but raises no second Down edge, so Down and Up edges
    // alternate.
    if (s.held) return;
    s.held = true;
    s.down = true;
    s.transitions.push_back({Edge::Down, p});
}

void Input::PointerMove(Vec2 p) {
    PointerState& s = S();
    s.present = true;
    // Events that do not change the position add no Move transition.
    if (p == s.position) return;
    s.position = p;
    s.transitions.push_back({Edge::Move, p});
}

void Input::PointerUp(Vec2 p) {
    PointerState& s = S();
    s.position = p;
    // A release without a press updates the position only; neither the up flag nor an Up edge is
    // set.
    if (!s.held) return;
    s.held = false;
    s.up = true;
    s.transitions.push_back({Edge::Up, p});
}

const std::vector<Input::Transition>& Input::transitions() { return S().transitions; }

void Input::SetTextReceiver(ITextReceiver* receiver) { S().text = receiver; }
Input::ITextReceiver* Input::textReceiver() { return S().text; }

// Also drops the tracked finger and the text receiver; the receiver is not told.
void Input::Reset() { S() = PointerState{}; }

bool Input::HandleSdlEvent(const SDL_Event& e, int windowW, int windowH) {
    PointerState& s = S();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can synthesise mouse events from touches and marks them with this id. They are
            // dropped because the finger events below already drive the pointer.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            // The finger owns the pointer until it lifts, so a real mouse click is consumed
            // without effect.
            if (s.fingerActive) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), windowW, windowH));
            else
                PointerUp(WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), windowW, windowH));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || s.fingerActive) return false;
            PointerMove(WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), windowW, windowH));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch coordinates are normalised to the window.
            Vec2 p = WindowToScreen(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH),
                                    windowW, windowH);
            if (e.type == SDL_FINGERDOWN) {
                // The held test also turns away a finger while the mouse button is down. The id of
                // an ignored finger is not stored, so its later motion and release fail the id
                // check below and change nothing.
                if (s.fingerActive || s.held) return true;  // a second finger is ignored
                s.fingerActive = true;
                s.finger = e.tfinger.fingerId;
                PointerDown(p);
            } else if (s.fingerActive && e.tfinger.fingerId == s.finger) {
                if (e.type == SDL_FINGERMOTION) {
                    PointerMove(p);
                } else {
                    s.fingerActive = false;
                    PointerUp(p);
                }
            }
            return true;
        }
        case SDL_TEXTINPUT:
            // The view points into the event, so a receiver that keeps the text has to copy it.
            if (s.text) s.text->OnTextInput(e.text.text);
            return s.text != nullptr;
        case SDL_TEXTEDITING:
            if (s.text) s.text->OnTextEditing(e.edit.text, e.edit.start);
            return s.text != nullptr;
        case SDL_KEYDOWN:
            if (!s.text) return false;
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE: s.text->OnKey(ITextReceiver::Key::Backspace); return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: s.text->OnKey(ITextReceiver::Key::Return); return true;
                // The receiver may unregister itself inside OnKey, as InputField does here, so the
                // result is a constant and not a test of s.text.
                case SDLK_ESCAPE: s.text->OnKey(ITextReceiver::Key::Escape); return true;
                default: return false;
            }
        default:
            return false;
    }
}

// --- scripted input ---

namespace {
// Positions past this many UI units (the screen is 1080 x 1920) are typing mistakes.
constexpr double kMaxScriptCoordinate = 1e6;

// One line of a script; blank lines and "#" comments add nothing.
bool ParseScriptLine(std::string_view line, std::size_t lineNo, std::vector<ScriptedInput::Step>& out,
                     std::string& error) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') return true;
    auto fail = [&](const std::string& what) {
        error = "input line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    // The last argument turns exceptions off; bad JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto frame = j.find("frame");
    // 12.0 is refused because it is not stored as an integer. An unsigned value above the int64
    // range turns negative in the conversion and is refused as well.
    if (frame == j.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0)
        return fail("\"frame\" must be a whole number >= 0");
    auto ev = j.find("event");
    // "type" is read only when "event" is absent.
    if (ev == j.end()) ev = j.find("type");
    if (ev == j.end() || !ev->is_string()) return fail("\"event\" must be \"down\", \"move\" or \"up\"");
    ScriptedInput::Step step;
    step.frame = frame->get<std::int64_t>();
    const std::string kind = ev->get<std::string>();
    if (kind == "down")
        step.edge = Input::Edge::Down;
    else if (kind == "move")
        step.edge = Input::Edge::Move;
    else if (kind == "up")
        step.edge = Input::Edge::Up;
    else
        return fail("\"event\" must be \"down\", \"move\" or \"up\"");
    auto x = j.find("x"), y = j.find("y");
    if (x == j.end() || y == j.end() || !x->is_number() || !y->is_number())
        return fail("\"x\" and \"y\" must be numbers");
    double xv = x->get<double>(), yv = y->get<double>();
    // Written as a negated <= so that a NaN, which fails every comparison, would be refused too.
    // It runs before the narrowing to float.
    if (!(std::fabs(xv) <= kMaxScriptCoordinate && std::fabs(yv) <= kMaxScriptCoordinate))
        return fail("\"x\" and \"y\" must lie within -1000000 ... 1000000");
    step.position = {static_cast<float>(xv), static_cast<float>(yv)};
    out.push_back(step);
    return true;
}
}  // namespace

bool ScriptedInput::Parse(std::string_view text, std::string& error) {
    std::vector<Step> parsed;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    // pos may equal the size: a text ending in a newline then gives one last empty line, which
    // adds no step.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        if (!ParseScriptLine(text.substr(pos, end - pos), ++lineNo, parsed, error)) return false;
        if (end == text.size()) break;
        pos = end + 1;
    }
    Adopt(std::move(parsed));
    return true;
}

void ScriptedInput::Adopt(std::vector<Step> parsed) {
    // The sort must be stable: a down and an up on the same frame would otherwise be free to swap.
    // Resetting _next makes the new script play from its first step.
    std::stable_sort(parsed.begin(), parsed.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    _steps = std::move(parsed);
    _next = 0;
}

bool ScriptedInput::LoadFile(const std::string& path, std::string& error) {
    // Not blocking on open (a FIFO) and only a regular file: a device such as /dev/zero never ends.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot read input file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Checks the open descriptor rather than the path, so the file tested is the one that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "input file " + path + " is not a regular file";
        return false;
    }
    std::vector<Step> parsed;
    std::string line;
    std::size_t lineNo = 0;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot read input file " + path + ": " + std::strerror(errno);
            ok = false;
            break;
        }
        // At the end the inner loop still gets one pass with an empty chunk, to parse a last line
        // that has no newline.
        bool atEnd = n == 0;
        std::string_view chunk(buffer, static_cast<std::size_t>(n));
        while (ok && (!chunk.empty() || atEnd)) {
            if (atEnd && chunk.empty() && line.empty()) break;  // the file ended with its newline
            std::size_t nl = chunk.find('\n');
            std::size_t take = nl == std::string_view::npos ? chunk.size() : nl;
            // Tested before appending, so the buffered line stays within the limit even if the
            // file holds no newline at all. lineNo counts finished lines, hence the + 1.
            if (line.size() + take > kMaxLineBytes) {
                error = "input line " + std::to_string(lineNo + 1) + ": longer than " + std::to_string(kMaxLineBytes) +
                        " bytes";
                ok = false;
                break;
            }
            line.append(chunk.substr(0, take));
            if (nl == std::string_view::npos && !atEnd) break;  // the line goes on in the next read
            // Blank and comment lines count towards the limit too.
            if (++lineNo > kMaxLines) {
                error = "input file " + path + " has more than " + std::to_string(kMaxLines) + " lines";
                ok = false;
                break;
            }
            ok = ParseScriptLine(line, lineNo, parsed, error);
            line.clear();
            // Drops the line with its newline. From "ab\ncd", "ab" is parsed and three bytes go;
            // "cd" then waits in line for the next read.
            chunk.remove_prefix(nl == std::string_view::npos ? chunk.size() : nl + 1);
            if (atEnd) break;
        }
        if (!ok || atEnd) break;
    }
    ::close(fd);
    if (!ok) return false;
    Adopt(std::move(parsed));
    return true;
}

void ScriptedInput::Add(Step step) {
    // The search starts at _next, so steps already fed stay in front and only the unfed part is
    // kept sorted. With frames 5, 10, 10 and _next at 1, a new 10 goes last, while a 3 goes to
    // index 1 and is applied by the next Feed.
    auto it = std::upper_bound(_steps.begin() + static_cast<std::ptrdiff_t>(_next), _steps.end(), step.frame,
                               [](std::int64_t f, const Step& s) { return f < s.frame; });
    _steps.insert(it, step);
}

void ScriptedInput::Feed(std::int64_t frame) {
    // Steps of frames already passed (a script that starts late) are applied now, in order.
    while (_next < _steps.size() && _steps[_next].frame <= frame) {
        // _next moves on with each step, so a step is applied once even if Feed is called again
        // for the same frame.
        const Step& s = _steps[_next++];
        switch (s.edge) {
            case Input::Edge::Down: Input::PointerDown(s.position); break;
            case Input::Edge::Move: Input::PointerMove(s.position); break;
            case Input::Edge::Up: Input::PointerUp(s.position); break;
        }
    }
}

}  // namespace engine
