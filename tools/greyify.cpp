// greyify IN.png OUT.png: the grey-material variant of a sprite (luminance grey, alpha kept).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>

// Loads an image, replaces each pixel's colour with its luminance and saves a PNG, returning 2 for
// wrong usage and 1 for a failed step.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: greyify IN.png OUT.png\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "error: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // RGBA32 means bytes in the order R, G, B, A on any machine, which the indexing below relies
    // on.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!img) {
        std::fprintf(stderr, "error: cannot convert %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_LockSurface(img);
    for (int y = 0; y < img->h; ++y) {
        // Rows are stepped by pitch, which may exceed w * 4.
        auto* row = static_cast<std::uint8_t*>(img->pixels) + y * img->pitch;
        for (int x = 0; x < img->w; ++x) {
            std::uint8_t* p = row + x * 4;
            // Rec. 601 weights in fixed point, as grey UI shaders use.
            unsigned lum = (299u * p[0] + 587u * p[1] + 114u * p[2] + 500u) / 1000u;
            // Alpha in p[3] stays untouched. Pure red gives (76245 + 500) / 1000 = 76, white 255.
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(lum > 255 ? 255 : lum);
        }
    }
    SDL_UnlockSurface(img);
    int rc = IMG_SavePNG(img, argv[2]) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "error: cannot write %s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(img);
    return rc;
}
