// How a sound file becomes samples. The mixer and its silent twin both go through here, so that they take and refuse
// the same files: only the formats that the game ships are decoded, whole and from memory, and a sound that reaches
// full scale is taken for damage, since garbled data decodes to noise and no built sound comes near it.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace velkit {

enum class SoundFormat { Mp3, Wave, OggVorbis };

/// The shipped format that the bytes are, going by their content and not the file's name.
std::optional<SoundFormat> soundFormatOf(std::string_view bytes);

/// Music streamed from a file held in memory; it frees the file with the stream.
class MusicStream {
public:
    MusicStream();
    MusicStream(std::string bytes, SoundFormat format);
    ~MusicStream();
    MusicStream(MusicStream&&) noexcept;
    MusicStream& operator=(MusicStream&&) noexcept;

    Mix_Music* get() const;
    explicit operator bool() const { return get() != nullptr; }

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

/// Reads and judges sound files, and remembers each one that it refused, so that a damaged file is read, decoded and
/// logged once. Decoding needs an open `MixerDevice`, whose format the samples take.
class SoundFiles {
public:
    /// A sound peaks below this, in 16-bit steps: -1 dBFS.
    static constexpr int LoudestSample = 29204;
    /// Sixteen times the largest file that the game ships: a larger one is refused before it is read.
    static constexpr std::size_t LargestFile = 16 << 20;

    /// The whole sound, or null: missing, too large, not of a shipped format, undecodable, empty or too loud.
    std::shared_ptr<Mix_Chunk> decode(const std::string& path);
    /// Judged whole, as `decode` does, the first time; then opened as a stream. Null if refused.
    MusicStream stream(const std::string& path);

    /// How long the mixer plays them.
    static std::int64_t millisecondsOf(const Mix_Chunk& samples);

private:
    struct Read {
        std::string bytes;
        SoundFormat format;
    };
    /// Null and remembered if the file is missing, too large or not of a shipped format.
    std::optional<Read> read(const std::string& path);
    /// The samples, unless they are empty or too loud.
    std::shared_ptr<Mix_Chunk> judge(const std::string& path, const Read& file);
    void refuse(const std::string& path, const char* why);

    std::set<std::string> refused_;
    std::set<std::string> streamable_;
};

}  // namespace velkit
