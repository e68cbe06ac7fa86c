/*
 * Maps each name to a texture through two pointers: a strong one that `clear` drops, and a weak
 * one that can still find it.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/graphics/Renderer.h"
#include "engine/platform/Assets.h"

namespace velkit {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (Assets::pictureScale() != pictureScale_) {
        entries_.clear();
        pictureScale_ = Assets::pictureScale();
    }
    Entry& entry = entries_[name];
    // Without the weak pointer, a name asked for after `clear` would get a second texture while a
    // sprite still held the first.
    entry.kept = entry.alive.lock();
    if (!entry.kept) entry.alive = entry.kept = std::make_shared<Texture>(name);
    Renderer::current().prepare(entry.kept);
    return entry.kept;
}

void TextureCache::clear() {
    for (auto& [name, entry] : entries_) entry.kept.reset();
    std::erase_if(entries_, [](const auto& named) { return named.second.alive.expired(); });
}

}  // namespace velkit
