// The GL side of drawing quads: the shader, and a vertex list that is drawn whenever the texture or the blend changes.
// Part of GlRenderer. Its GL objects go with their context.
#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "engine/graphics/Renderer.h"

namespace velkit {

class QuadBatch {
public:
    struct Material {
        GLuint texture = 0;
        Blend blend = Blend::Normal;
        bool solid = false;  ///< Replaces what is beneath, without blending.

        bool operator==(const Material&) const = default;
    };

    void buildShader();
    void buildIndices();
    /// Sets all the GL state that drawing relies on.
    void bind() const;
    bool isBuilt() const { return program_ != 0 && indices_ != 0; }

    /// Adds the pixels `area` of a picture, of which the texture has the part `held`; `toClip` maps them to clip space.
    void add(const Material& material, const Rect& area, const Rect& held, const Affine& toClip, Color tint);
    /// Draws what is left, and gives the number of draw calls since the last time.
    int finish();

private:
    struct Vertex {
        Point position;
        Point texel;
        Color tint;
    };

    void flush();

    GLuint program_ = 0;
    GLuint indices_ = 0;
    Material material_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace velkit
