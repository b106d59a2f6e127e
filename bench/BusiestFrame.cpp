/*
 * Times a heavy salon frame against one blended fill of the same screen. The scene is set up once
 * through the player's taps. Then each iteration steps and composes a frame, submits it, waits for
 * GL to finish, and times the fill in the same way. The medians and their ratio become the
 * counters.
 */
#include "Classes/progress/CGlobalData.h"
#include "Classes/salon/CGameScene.h"
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "bench/SeasonedPlayer.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

namespace {

constexpr float kSettleSeconds = 0.6f;

// Each piece gets the maximum of its own part, since the limit depends on the part.
void wearLongestCurls(CRole& customer) {
    customer.hideUpdo();
    for (CHair* piece : customer.pieces()) {
        piece->setHairLength(maxHairLength(piece->getHairPart()), false, false);
        piece->setHairType(kHairTypeCurly, true, true);
    }
}

/// A level with the longest hair on the customer and on her target, two braids, and the accessory picker open.
void setUpBusiestSalon(Player& player) {
    player.open("salon");
    // Waiting for the dialog to be gone would succeed at once if it had not opened yet, so its
    // appearance is awaited first.
    player.waitFor("CShowTargetDlg");
    player.waitUntilGone("CShowTargetDlg");
    player.tap("m_tiaoguo");
    player.wait(kSettleSeconds);

    for (Node* node : findNodes("CRole"))
        wearLongestCurls(dynamic_cast<CRole&>(*node));
    CRole& customer = *player.scene<CGameScene>()->customer();
    customer.setShiPin(1);
    for (CHair* side : {customer.getHairLeft(), customer.getHairRight()}) {
        side->setBzLength(kMinBraidLevel, true);
        side->updatePixelDataBzShow(true);
    }

    // Turns pages until the icon shows up, so the set-up does not depend on which page holds it.
    while (!player.find("icon/mf_it_10.png")) {
        player.tap("m_rightBtn");
        player.wait(kSettleSeconds);
    }
    player.tap("icon/mf_it_10.png");
    player.waitFor("PickerList");
    player.wait(kSettleSeconds);
}

/// One translucent picture over the whole screen, drawn the plain way: no clearing, and nothing is skipped.
class BlendedLayer final {
public:
    // Arrays 0 and 2 are not enabled here and the pointers are to plain memory, so both arrays
    // must be on already and no vertex buffer may be bound.
    void draw() {
        constexpr std::array<float, 16> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
        // Texture rows run downwards and clip space upwards, so the bottom left corner takes v =
        // 1.
        constexpr std::array<float, 8> kTexCoords{0, 1, 1, 1, 0, 0, 1, 0};
        m_material->use(kIdentity.data());
        m_texture.bind(engine::Filter::Nearest);
        glEnable(GL_BLEND);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
        // This draw supplies no array 1. Left on, it could be read through a pointer from the
        // game's own drawing.
        glDisableVertexAttribArray(1);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0, kTexCoords.data());
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

private:
    // As large as the surface, so one texel falls on one pixel. An alpha of 128 makes blending mix
    // in what is already there.
    engine::Texture m_texture{Image(static_cast<int>(director().surfaceSize().width),
                                    static_cast<int>(director().surfaceSize().height), {200, 100, 50, 128})};
    engine::MaterialPtr m_material = engine::Material::fromFragment(R"(
        precision highp float;
        varying vec2 v_texCoord;
        uniform sampler2D u_texture;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })");
};

} // namespace

void drawBusiestFrame(benchmark::State& state) {
    SeasonedPlayer player;
    setUpBusiestSalon(player);
    // Made after the player has opened a scene, because its members need the surface's size and a
    // GL context.
    BlendedLayer layer;

    std::vector<double> batching;
    std::vector<double> frames;
    std::vector<double> fills;
    while (state.KeepRunning()) {
        const Clock::time_point began = Clock::now();
        player.step();
        director().compose();
        // Taken before the submit, so this is the time spent on game logic and on composing the
        // frame, without the drawing.
        batching.push_back(millisecondsSince(began));
        engine::renderer().submit();
        // GL calls may return before their work is done. Without this wait, the rest of the frame
        // would be counted in the fill.
        glFinish();
        frames.push_back(millisecondsSince(began));

        fills.push_back(millisecondsFor([&layer] {
            layer.draw();
            glFinish();
        }));
    }
    state.counters["frame_ms"] = median(frames);
    state.counters["fill_ms"] = median(fills);
    // A frame of 12 ms and a fill of 3 ms give 4: the frame costs as much as four full-screen
    // layers.
    state.counters["frame_vs_fill"] = median(frames) / median(fills);
    state.counters["frame_cpu_ms"] = median(batching);
}
