#include "art/core/Studio.h"
#include "art/portrait/Portrait.h"

namespace art {
namespace {

void addPreviews(Studio& studio) {
    studio.preview("looks", 1860, 1440, [](Canvas& c) {
        c.paint(kBlush);
        drawPortrait(c, {0, 0, 620, 720}, {});
        drawPortrait(c, {620, 0, 620, 720},
                     {2, {4, Texture::Wavy}, kWaves, {2, Texture::Wavy}, {rgb(0xff8ef6), rgb(0x57b6ff)}});
        drawPortrait(c, {1240, 0, 620, 720},
                     {3, {2, Texture::Flat}, {2, Texture::Flat}, {0, Texture::Flat}, {rgb(0x221e1a)}});
        drawPortrait(c, {0, 720, 620, 720},
                     {4, kRinglets, kRinglets, {2, Texture::Curly}, {rgb(0x43271a)}, 0, 0, Mouth::Laughing});
        drawPortrait(
            c, {620, 720, 620, 720},
            {5, {3, Texture::Natural, true}, {2, Texture::Natural, true}, {2}, {rgb(0xa60d0b)}, 0, 0, Mouth::Pouting});
        drawPortrait(c, {1240, 720, 620, 720},
                     {6, {2, Texture::Curly}, {3, Texture::Curly, true}, {0, Texture::Curly}, {rgb(0xb79dff)}});
    });
}

const Assets kAssets(addPreviews);

} // namespace
} // namespace art
