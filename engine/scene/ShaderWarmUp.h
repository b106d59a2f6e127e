#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows nothing, but draws in one more of the standard ways in each frame after its first. A driver compiles code for
/// each when it first meets it, which is better done on a splash than in the first frame of a later scene.
class ShaderWarmUp final : public Node {
protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    std::size_t m_framesDrawn = 0;
};

} // namespace engine
