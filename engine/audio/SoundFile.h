// How a sound file becomes samples. The mixer and its silent twin both go through here, so that they take and refuse
// the same files: only regular files, of the formats that the game ships, are read; a sound is decoded whole and from
// memory, and only once its length is known to be within bounds, from its headers and frames, not from the decoder.
// A sound that reaches full scale is taken for damage, since garbled data decodes to noise and no built sound comes
// near it. Music is judged on a worker, so that the game never waits for it.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace velkit {

enum class SoundFormat { Mp3, Wave, OggVorbis };

/// The shipped format that the bytes are, going by their content and not the file's name.
std::optional<SoundFormat> soundFormatOf(std::string_view bytes);

/// Whether a whole sound was judged fit to play.
using Verdict = std::shared_future<bool>;

/// Music streamed from a file held in memory; it frees the file with the stream. While its verdict is still to come, a
/// thread of its own waits to start it, which the stream stops and joins as it goes.
class MusicStream {
public:
    MusicStream();
    /// Fit to play unless `SoundFiles` gives it a verdict to wait for.
    MusicStream(std::shared_ptr<const std::string> bytes, SoundFormat format);
    ~MusicStream();
    MusicStream(MusicStream&&) noexcept;
    MusicStream& operator=(MusicStream&&) noexcept;

    Mix_Music* get() const;
    explicit operator bool() const { return get() != nullptr; }
    /// Ready once the worker has judged the sound whole. Only for a stream that opened.
    const Verdict& verdict() const;
    /// Loops the music as soon as it is judged fit, silent until then. False if it is known to be unfit, or the mixer
    /// cannot play it.
    bool loop();

private:
    friend class SoundFiles;  // which gives it its verdict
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
    /// Nearly three times the longest sound that the game ships, the music of 64 s. Decoded whole to the mixer's
    /// 48 kHz stereo in 32-bit float it is 66 MiB, which a phone can hold once; a few kilobytes of a file can claim
    /// far more, and a small MP3 at the lowest rates decodes to nearly 400 times its size.
    static constexpr double LongestSeconds = 180;

    /// The whole sound, or null: missing, not a regular file, too large, not of a shipped format, cut short, too
    /// long, undecodable, empty or too loud.
    std::shared_ptr<Mix_Chunk> decode(const std::string& path);
    /// Opened as a stream at once, and judged whole, as `decode` does, on a worker the first time; its verdict is
    /// then remembered, and a refusal logged there. Null if the file is refused before it is streamed.
    MusicStream stream(const std::string& path);

    /// How long the mixer plays them.
    static std::int64_t millisecondsOf(const Mix_Chunk& samples);

private:
    struct Read {
        std::string bytes;
        SoundFormat format;
    };
    /// Null and remembered if the file is missing, not regular, too large, not of a shipped format, cut short or
    /// too long.
    std::optional<Read> read(const std::string& path);
    /// The samples, unless they are empty or too loud.
    std::shared_ptr<Mix_Chunk> judge(const std::string& path, const Read& file);
    void refuse(const std::string& path, const char* why);
    /// Moves the music whose verdicts have come among the refused or the fit.
    void collectVerdicts();

    std::set<std::string> refused_;
    std::set<std::string> streamable_;
    std::map<std::string, Verdict> judging_;
};

}  // namespace velkit
