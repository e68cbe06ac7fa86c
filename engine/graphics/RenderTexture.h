// A canvas on stage: nodes are painted into it, one unit a pixel, and it keeps its pixels from frame to frame. It
// starts transparent, and is shown centred on its position like any sprite.
#pragma once

#include "engine/graphics/Sprite.h"

namespace velkit {

class RenderTexture : public Sprite {
public:
    static Ref<RenderTexture> create(int width, int height) { return std::make_shared<RenderTexture>(width, height); }
    RenderTexture(int width, int height);

    void clear(Color color);
    /// Draws the node and its children over what the canvas holds, placed by the node's own transform (not its
    /// parents') and then by `view`. A hidden node is not drawn.
    void paint(Node& node, const Affine& view = {});

    /// The blind renderer paints nothing, so under it these give a transparent picture of the right size.
    Image toImage() const;
    bool savePng(const std::string& path) const { return toImage().savePng(path); }

private:
    explicit RenderTexture(std::shared_ptr<Canvas> canvas);

    std::shared_ptr<Canvas> canvas_;
};

}  // namespace velkit
