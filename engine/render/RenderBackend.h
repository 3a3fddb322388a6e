#pragma once
// Back-end interface: turns a sorted draw list into pixels (or records it).
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws the sorted list (camera and clear colour from it) at this back end's output size.
    virtual void Render(const DrawList& list) = 0;
    /// Shows the frame (windows); nothing for offscreen and null back ends.
    virtual void Present() {}
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Writes the last rendered frame as PNG; false (with an error line) when it cannot. For a window,
    /// call it after Render and before Present.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
