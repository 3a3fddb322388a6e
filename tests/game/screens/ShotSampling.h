#pragma once
// Reading screenshots in screen tests: one pixel, and the share of a UI rectangle's sampled points that
// pass a test.
#include <SDL.h>

#include <array>
#include <cstring>

namespace shots {

using Rgb = std::array<int, 3>;

inline Rgb Pixel(const SDL_Surface& shot, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<const Uint8*>(shot.pixels) + y * shot.pitch + shot.format->BytesPerPixel * x,
                shot.format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(v, shot.format, &r, &g, &b);
    return {r, g, b};
}

/// The share of sampled points in a UI rectangle (from the top left, 1080 x 1920) that pass `pred`,
/// on the half-size shot.
template <class Pred>
float Share(const SDL_Surface& shot, float x0, float y0, float x1, float y1, Pred pred) {
    int n = 0, total = 0;
    for (float y = y0; y <= y1; y += 4)
        for (float x = x0; x <= x1; x += 4) {
            ++total;
            if (pred(Pixel(shot, static_cast<int>(x / 2), static_cast<int>(y / 2)))) ++n;
        }
    return static_cast<float>(n) / static_cast<float>(total);
}

}  // namespace shots
