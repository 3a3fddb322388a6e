/*
 * Converts points between world units, reference units and output pixels. Pixel conversions
 * recompute the viewport on each call, so a new output size, position or orthographicSize takes
 * effect at once. The world and reference pair does not depend on the output size.
 */
#include "engine/render/Camera.h"

namespace engine {

Camera& Camera::Main() {
    static Camera camera;
    return camera;
}

void Camera::SetOutputSize(int width, int height) {
    // At least one pixel keeps the viewport scale above zero, which ScreenToWorld divides by.
    _outW = width > 0 ? width : 1;
    _outH = height > 0 ? height : 1;
}

Rect Camera::Viewport() const {
    // The smaller ratio fits the whole frame: a 1920 x 1920 output gives scale 1, a 1080-wide
    // frame and 420-pixel bars left and right.
    float s = std::min(_outW / kReferenceWidth, _outH / kReferenceHeight);
    float w = kReferenceWidth * s, h = kReferenceHeight * s;
    return {(_outW - w) * 0.5f, (_outH - h) * 0.5f, w, h};
}

float Camera::PixelsPerWorldUnit() const { return Viewport().h / (orthographicSize * 2); }

float Camera::PixelsPerReferenceUnit() const { return Viewport().h / kReferenceHeight; }

Vec2 Camera::WorldToScreen(Vec2 world) const {
    Rect vp = Viewport();
    float ppu = vp.h / (orthographicSize * 2);
    // Subtracting y turns y-up into y-down.
    return {vp.x + vp.w * 0.5f + (world.x - position.x) * ppu, vp.y + vp.h * 0.5f - (world.y - position.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    Rect vp = Viewport();
    float ppu = vp.h / (orthographicSize * 2);
    return {position.x + (pixel.x - vp.x - vp.w * 0.5f) / ppu, position.y - (pixel.y - vp.y - vp.h * 0.5f) / ppu};
}

Vec2 Camera::WorldToReference(Vec2 world) const {
    float perWorld = kReferenceHeight / (orthographicSize * 2);
    return {kReferenceWidth * 0.5f + (world.x - position.x) * perWorld,
            kReferenceHeight * 0.5f + (world.y - position.y) * perWorld};
}

Vec2 Camera::ReferenceToWorld(Vec2 reference) const {
    float perWorld = kReferenceHeight / (orthographicSize * 2);
    return {position.x + (reference.x - kReferenceWidth * 0.5f) / perWorld,
            position.y + (reference.y - kReferenceHeight * 0.5f) / perWorld};
}

Rect Camera::WorldRect() const {
    float hw = halfWidth();
    return {position.x - hw, position.y - orthographicSize, hw * 2, orthographicSize * 2};
}

}  // namespace engine
