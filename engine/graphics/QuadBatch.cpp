/*
 * Gathers quads in memory, four vertices each, and draws a run of them with one indexed call for
 * as long as the material stays the same. The shader and the indices must be built, and bind
 * called, before quads are drawn. From then on add draws what is waiting when the material changes
 * or the list is full, and finish draws the rest. Quads reach the screen in the order they were
 * added.
 */
#include "engine/graphics/QuadBatch.h"

#include <utility>

#include "engine/platform/Log.h"

namespace velkit {
namespace {

constexpr std::size_t MostQuads = 2048;

enum Attribute : GLuint { Position, Texel, Tint };

constexpr const char* VertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 tint;
varying vec2 pointInPicture;
varying vec4 factor;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    pointInPicture = texel;
    factor = tint;
})";

// Medium precision cannot tell apart the pixels of a 2048-wide picture.
constexpr const char* FragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 pointInPicture;
varying vec4 factor;
void main() {
    gl_FragColor = texture2D(picture, pointInPicture) * factor;
})";

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

void QuadBatch::buildShader() {
    glDeleteProgram(program_);
    program_ = glCreateProgram();
    attach(program_, GL_VERTEX_SHADER, VertexShader);
    attach(program_, GL_FRAGMENT_SHADER, FragmentShader);
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program_, Position, "position");
    glBindAttribLocation(program_, Texel, "texel");
    glBindAttribLocation(program_, Tint, "tint");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) logError("cannot build the shader");
}

void QuadBatch::buildIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MostQuads; ++quad) {
        // Corners are numbered as add pushes them, the lower two first, so quad 1 gives 4, 5, 6,
        // 6, 5, 7. The highest index, 4 * 2047 + 3 = 8191, fits a GLushort.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    if (indices_ == 0) glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void QuadBatch::bind() const {
    for (const GLenum feature : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_DITHER}) {
        glDisable(feature);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(program_);
    // With no array buffer bound, the pointers that flush gives are read as addresses in memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    for (const Attribute attribute : {Position, Texel, Tint}) glEnableVertexAttribArray(attribute);
}

void QuadBatch::add(const Material& material, const Rect& area, const Rect& held, const Affine& toClip, Color tint) {
    // Flushing comes before material_ is replaced, as the waiting quads are drawn with the old
    // one.
    if (material != material_ || vertices_.size() == 4 * MostQuads) flush();
    material_ = material;
    for (const float y : {area.y, area.top()}) {
        for (const float x : {area.x, area.right()}) {
            // Texture coordinates are relative to the held part: with held.x 100 and held.width
            // 50, x 125 gives 0.5.
            vertices_.push_back(
                {toClip.apply(Point{x, y}), {(x - held.x) / held.width, (y - held.y) / held.height}, tint});
        }
    }
}

int QuadBatch::finish() {
    flush();
    return std::exchange(drawCalls_, 0);
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, material_.texture);
    if (material_.solid) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Normal blending adds the source unscaled, so its colours must already be multiplied by
        // alpha. Erasing adds nothing and only fades what is beneath by the source's alpha.
        glBlendFunc(material_.blend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    const Vertex& first = vertices_.front();
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Texel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    // The vertices are read during this call, so the list may be cleared right after it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace velkit
