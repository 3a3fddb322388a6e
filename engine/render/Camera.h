#pragma once
// The camera: world units -> the 1080 x 1920 reference frame -> output pixels, letterboxed.
//
// One UI unit is one reference pixel and 0.01 world units, so the 10.8 x 19.2 playfield centred on the
// origin is exactly the reference frame. Output pixels are y-down from the top-left of the window or
// surface; reference coordinates are y-up from the lower-left of the reference frame.
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    static constexpr float kUnitsPerWorld = 100;  // UI units (reference pixels) per world unit

    /// The camera the app renders with and input converts through.
    static Camera& Main();

    Camera() = default;
    Camera(int outputWidth, int outputHeight) { SetOutputSize(outputWidth, outputHeight); }

    Vec2 position{0, 0};           // world point at the centre of the frame
    float orthographicSize = 9.6f;  // half the visible height in world units

    void SetOutputSize(int width, int height);
    int outputWidth() const { return _outW; }
    int outputHeight() const { return _outH; }

    /// Half the visible width in world units (5.4 at the default size).
    float halfWidth() const { return orthographicSize * kReferenceWidth / kReferenceHeight; }
    /// The reference frame's place in the output, in output pixels (x, y = top-left corner).
    Rect Viewport() const;
    float PixelsPerWorldUnit() const;
    float PixelsPerReferenceUnit() const;

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToReference(Vec2 world) const;
    Vec2 ReferenceToWorld(Vec2 reference) const;
    Vec2 ScreenToReference(Vec2 pixel) const { return WorldToReference(ScreenToWorld(pixel)); }
    Vec2 ReferenceToScreen(Vec2 reference) const { return WorldToScreen(ReferenceToWorld(reference)); }
    /// True when an output pixel lies inside the letterboxed frame (not on a bar).
    bool IsInViewport(Vec2 pixel) const { return Viewport().Contains(pixel); }
    /// World rectangle the frame shows.
    Rect WorldRect() const;

private:
    int _outW = 1080, _outH = 1920;
};

}  // namespace engine
