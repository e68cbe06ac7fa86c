#include "engine/audio/SoundFile.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

namespace velkit {
namespace {

constexpr int LoopForever = -1;

unsigned char byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t wordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{byteAt(bytes, at + i)} << 8 * i;
    return value;
}

unsigned halfAt(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8; }

/// The fields of a frame header of MPEG audio.
struct Mp3Header {
    explicit Mp3Header(std::string_view bytes, std::size_t at) {
        if (bytes.size() < at + 4) return;
        const unsigned second = byteAt(bytes, at + 1), third = byteAt(bytes, at + 2);
        hasSync = byteAt(bytes, at) == 0xFF && (second & 0xE0) == 0xE0;
        version = second >> 3 & 3;
        layer = second >> 1 & 3;
        bitRate = third >> 4;
        sampleRate = third >> 2 & 3;
        padding = third >> 1 & 1;
    }

    /// What a decoder takes for a frame: of any layer, at any bit rate that is not reserved.
    bool isDecodable() const {
        return hasSync && version != ReservedVersion && layer != ReservedLayer && bitRate != BadRate &&
               sampleRate != ReservedRate;
    }
    /// Layer III at a bit rate of the table, the only frames that the game ships.
    bool isShipped() const { return isDecodable() && layer == LayerThree && bitRate != FreeRate; }

    bool isVersionOne() const { return version == VersionOne; }
    unsigned samplesPerSecond() const {
        constexpr unsigned Rates[] = {44100, 48000, 32000};
        return Rates[sampleRate] >> (isVersionOne() ? 0 : version == VersionTwo ? 1 : 2);
    }
    unsigned samples() const { return isVersionOne() ? 1152 : 576; }
    std::size_t length() const {
        constexpr unsigned VersionOneRates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
        constexpr unsigned LaterRates[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
        const unsigned kilobits = (isVersionOne() ? VersionOneRates : LaterRates)[bitRate];
        return samples() / 8 * kilobits * 1000 / samplesPerSecond() + padding;
    }

    static constexpr unsigned ReservedVersion = 1, VersionTwo = 2, VersionOne = 3;
    static constexpr unsigned ReservedLayer = 0, LayerThree = 1;
    static constexpr unsigned FreeRate = 0, BadRate = 15, ReservedRate = 3;

    bool hasSync = false;
    unsigned version = 0, layer = 0, bitRate = 0, sampleRate = 0, padding = 0;
};

/// A frame header of MPEG audio, layer III, with a bit rate and sample rate that are not reserved.
bool isMp3Frame(std::string_view bytes, std::size_t at) { return Mp3Header(bytes, at).isShipped(); }

/// Where the audio starts after a leading tag, which is skipped only if its size is well formed.
std::size_t afterTag(std::string_view bytes) {
    constexpr std::size_t HeaderSize = 10;
    constexpr unsigned HasFooter = 0x10;
    if (bytes.size() < HeaderSize || !bytes.starts_with("ID3")) return 0;
    std::size_t size = 0;
    for (std::size_t at = 6; at < HeaderSize; ++at) {
        if (byteAt(bytes, at) & 0x80) return 0;
        size = size << 7 | byteAt(bytes, at);
    }
    return HeaderSize + size + (byteAt(bytes, 5) & HasFooter ? HeaderSize : 0);
}

bool isOggVorbis(std::string_view bytes) {
    // The first page holds only the identification packet, right after the page's table of segments.
    constexpr std::size_t PageHeader = 27;
    constexpr std::string_view Identification{"\x01vorbis", 7};
    if (bytes.size() < PageHeader || !bytes.starts_with(std::string_view{"OggS\0", 5})) return false;
    const std::size_t packet = PageHeader + byteAt(bytes, PageHeader - 1);
    return bytes.size() >= packet && bytes.substr(packet).starts_with(Identification);
}

Mix_MusicType musicType(SoundFormat format) {
    switch (format) {
        case SoundFormat::Mp3: return MUS_MP3;
        case SoundFormat::Wave: return MUS_WAV;
        case SoundFormat::OggVorbis: return MUS_OGG;
    }
    return MUS_NONE;
}

/// How long the frames play, walking from one to the next as a decoder does and over anything between them. None if
/// a frame of another kind is found, whose length cannot be told from its header.
std::optional<double> mp3Seconds(std::string_view bytes, std::size_t from) {
    double seconds = 0;
    for (std::size_t at = from; at + 4 <= bytes.size();) {
        const Mp3Header frame(bytes, at);
        if (frame.isShipped()) {
            seconds += static_cast<double>(frame.samples()) / frame.samplesPerSecond();
            at += frame.length();
        } else if (frame.isDecodable()) {
            return std::nullopt;
        } else {
            ++at;
        }
    }
    return seconds;
}

/// Why a WAV file cannot be trusted, or null; `seconds` is then how long its samples play. Every chunk up to the
/// samples must lie within the file, since a decoder takes the sizes at their word.
const char* waveFault(std::string_view bytes, double& seconds) {
    constexpr unsigned Integers = 1, Floats = 3;
    if (wordAt(bytes, 4) > bytes.size() - 8) return "claims more than the file holds";
    const std::size_t end = 8 + wordAt(bytes, 4);
    unsigned format = 0, frameBytes = 0;
    std::uint32_t rate = 0;
    for (std::size_t at = 12; at + 8 <= end;) {
        const std::uint32_t size = wordAt(bytes, at + 4);
        if (size > end - at - 8) return "claims more than the file holds";
        const std::string_view id = bytes.substr(at, 4);
        if (id == "fmt " && size >= 16) {
            format = halfAt(bytes, at + 8);
            rate = wordAt(bytes, at + 12);
            frameBytes = halfAt(bytes, at + 20);
        } else if (id == "data") {
            if ((format != Integers && format != Floats) || rate == 0 || frameBytes == 0) return "not plain samples";
            seconds = static_cast<double>(size / frameBytes) / rate;
            return nullptr;
        }
        at += 8 + size + (size & 1);
    }
    return "holds no samples";
}

/// How long the stream says that it plays, or less than 0 if it cannot be streamed.
double streamedSeconds(std::string_view bytes, Mix_MusicType type) {
    SDL_RWops* const memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* const music = memory ? Mix_LoadMUSType_RW(memory, type, SDL_FALSE) : nullptr;
    const double seconds = music ? Mix_MusicDuration(music) : -1;
    if (music) Mix_FreeMusic(music);
    if (memory) SDL_RWclose(memory);
    return seconds;
}

/// Whether any sample reaches the bound. The mixer is always opened in 32-bit float (see MixerDevice).
bool isTooLoud(const Mix_Chunk& samples) {
    constexpr float Bound = SoundFiles::LoudestSample / 32768.f;
    for (std::size_t at = 0; at + sizeof(float) <= samples.alen; at += sizeof(float)) {
        float sample = 0;
        std::memcpy(&sample, samples.abuf + at, sizeof sample);
        if (!(std::abs(sample) < Bound)) return true;  // NaN too
    }
    return false;
}

/// The whole sound, or null with the reason.
std::shared_ptr<Mix_Chunk> samplesOf(std::string_view bytes, const char*& fault) {
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* const decoded = memory ? Mix_LoadWAV_RW(memory, SDL_FALSE) : nullptr;
    if (memory) SDL_RWclose(memory);
    if (!decoded) {
        fault = "cannot be decoded";
        return nullptr;
    }
    std::shared_ptr<Mix_Chunk> samples(decoded, Mix_FreeChunk);
    fault = samples->alen == 0                                                         ? "holds no sound"
            : SoundFiles::millisecondsOf(*samples) > SoundFiles::LongestSeconds * 1000 ? "plays too long"
            : isTooLoud(*samples)                                                      ? "reaches full scale"
                                                                                       : nullptr;
    return fault ? nullptr : samples;
}

Verdict fit() {
    std::promise<bool> verdict;
    verdict.set_value(true);
    return verdict.get_future().share();
}

bool isReady(const Verdict& verdict) { return verdict.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace

std::optional<SoundFormat> soundFormatOf(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") return SoundFormat::Wave;
    if (isOggVorbis(bytes)) return SoundFormat::OggVorbis;
    if (isMp3Frame(bytes, afterTag(bytes))) return SoundFormat::Mp3;
    return std::nullopt;
}

struct MusicStream::Held {
    ~Held() {
        {
            const std::lock_guard lock(mutex);
            isCancelled = true;
        }
        if (waiter.joinable()) waiter.join();
        if (music) Mix_FreeMusic(music);
        if (memory) SDL_RWclose(memory);
    }

    std::shared_ptr<const std::string> bytes;
    SDL_RWops* memory = nullptr;
    Mix_Music* music = nullptr;
    Verdict verdict = fit();
    // The waiter starts the music once the verdict comes, unless the stream has been let go of meanwhile.
    std::mutex mutex;
    bool isCancelled = false;
    std::thread waiter;
};

MusicStream::MusicStream(std::shared_ptr<const std::string> bytes, SoundFormat format)
    : held_(std::make_unique<Held>()) {
    held_->bytes = std::move(bytes);
    held_->memory = SDL_RWFromConstMem(held_->bytes->data(), static_cast<int>(held_->bytes->size()));
    // The stream stays ours, so that it is closed whether or not the library takes it.
    if (held_->memory) held_->music = Mix_LoadMUSType_RW(held_->memory, musicType(format), SDL_FALSE);
}

MusicStream::MusicStream() = default;
MusicStream::~MusicStream() = default;
MusicStream::MusicStream(MusicStream&&) noexcept = default;
MusicStream& MusicStream::operator=(MusicStream&&) noexcept = default;

Mix_Music* MusicStream::get() const { return held_ ? held_->music : nullptr; }

const Verdict& MusicStream::verdict() const { return held_->verdict; }

bool MusicStream::loop() {
    if (!*this) return false;
    if (isReady(held_->verdict)) return held_->verdict.get() && Mix_PlayMusic(held_->music, LoopForever) == 0;
    if (!held_->waiter.joinable()) {
        held_->waiter = std::thread([&held = *held_] {
            const bool isFit = held.verdict.get();
            const std::lock_guard lock(held.mutex);
            if (isFit && !held.isCancelled) Mix_PlayMusic(held.music, LoopForever);
        });
    }
    return true;
}

std::shared_ptr<Mix_Chunk> SoundFiles::decode(const std::string& path) {
    const std::optional<Read> file = read(path);
    return file ? judge(path, *file) : nullptr;
}

MusicStream SoundFiles::stream(const std::string& path) {
    std::optional<Read> file = read(path);
    if (!file) return {};
    // Shared with the worker, which reads it as the stream does, and may still judge it once the stream is gone.
    const auto bytes = std::make_shared<const std::string>(std::move(file->bytes));
    MusicStream music(bytes, file->format);
    if (!music) {
        refuse(path, "cannot be streamed");
        return {};
    }
    if (streamable_.contains(path)) return music;
    const auto [judging, isNew] = judging_.try_emplace(path);
    if (isNew) {
        judging->second = std::async(std::launch::async, [path, bytes] {
                              const char* fault = nullptr;
                              samplesOf(*bytes, fault);
                              if (fault) logError("The music %s is refused: %s", path.c_str(), fault);
                              return fault == nullptr;
                          }).share();
    }
    music.held_->verdict = judging->second;
    return music;
}

std::int64_t SoundFiles::millisecondsOf(const Mix_Chunk& samples) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return 0;
    const auto frames = static_cast<double>(samples.alen) / (channels * SDL_AUDIO_BITSIZE(format) / 8);
    return std::llround(frames * 1000 / rate);
}

std::optional<SoundFiles::Read> SoundFiles::read(const std::string& path) {
    collectVerdicts();
    if (refused_.contains(path)) return std::nullopt;
    // Only a regular file within the bound is read, so that a pipe never holds the game; the log says which failed.
    std::optional<std::string> bytes = Assets::readPath(path, LargestFile);
    const char* fault = bytes ? nullptr : "cannot be read, or is not a regular file of a sound's size";
    const std::optional<SoundFormat> format = bytes ? soundFormatOf(*bytes) : std::nullopt;
    double seconds = -1;
    if (bytes && !format) {
        fault = "not MP3, WAV or Ogg Vorbis";
    } else if (format == SoundFormat::Wave) {
        fault = waveFault(*bytes, seconds);
    } else if (format == SoundFormat::Mp3) {
        seconds = mp3Seconds(*bytes, afterTag(*bytes)).value_or(-1);
        if (seconds < 0) fault = "holds frames of another kind";
    } else if (format) {
        seconds = streamedSeconds(*bytes, musicType(*format));
    }
    if (!fault && !(seconds >= 0 && seconds <= LongestSeconds))
        fault = seconds < 0 ? "cannot be decoded" : "plays too long";
    if (fault) {
        refuse(path, fault);
        return std::nullopt;
    }
    return Read{std::move(*bytes), *format};
}

std::shared_ptr<Mix_Chunk> SoundFiles::judge(const std::string& path, const Read& file) {
    const char* fault = nullptr;
    std::shared_ptr<Mix_Chunk> samples = samplesOf(file.bytes, fault);
    if (fault) refuse(path, fault);
    return samples;
}

void SoundFiles::collectVerdicts() {
    std::erase_if(judging_, [this](const auto& music) {
        if (!isReady(music.second)) return false;
        (music.second.get() ? streamable_ : refused_).insert(music.first);  // a refusal was logged as it was judged
        return true;
    });
}

void SoundFiles::refuse(const std::string& path, const char* why) {
    refused_.insert(path);
    log("The sound %s is refused: %s", path.c_str(), why);
}

}  // namespace velkit
