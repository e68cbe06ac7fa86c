// Hands out the one texture of each picture file, and keeps it ready for the next sprite until the cache is emptied.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace velkit {

class TextureCache {
public:
    static TextureCache& shared();

    /// Never null: a missing picture gives an empty stand-in. A picture is of the set in use (see Assets): once
    /// another set is chosen, none of the other is handed out again. The renderer is asked to make it ready to draw.
    std::shared_ptr<Texture> get(const std::string& name);
    /// Lets go of every texture. One that a sprite still holds lives on, and `get` finds it for as long as it does.
    void clear();

private:
    struct Entry {
        std::weak_ptr<Texture> alive;
        std::shared_ptr<Texture> kept;
    };

    std::unordered_map<std::string, Entry> entries_;
    float pictureScale_ = 1;  // of the set that the entries are of
};

}  // namespace velkit
