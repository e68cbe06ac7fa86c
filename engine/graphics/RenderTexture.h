// A canvas on stage: nodes are painted into it and it keeps its pixels from frame to frame. Its size is in design
// units, and it has as many pixels a unit as the pictures in use, so that it is as sharp as they are. It starts
// transparent, and is shown centred on its position like any sprite.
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

    /// In pixels. The blind renderer paints nothing, so under it these give a transparent picture of the right size.
    Image toImage() const;
    bool savePng(const std::string& path) const { return toImage().savePng(path); }

private:
    explicit RenderTexture(std::shared_ptr<Canvas> canvas);

    std::shared_ptr<Canvas> canvas_;
};

}  // namespace velkit
