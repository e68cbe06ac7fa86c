#include "engine/audio/SoundFile.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/platform/Log.h"

namespace velkit {
namespace {

unsigned char byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

/// A frame header of MPEG audio, layer III, with a bit rate and sample rate that are not reserved.
bool isMp3Frame(std::string_view bytes, std::size_t at) {
    if (bytes.size() < at + 4) return false;
    const unsigned second = byteAt(bytes, at + 1), third = byteAt(bytes, at + 2);
    const unsigned version = second >> 3 & 3, layer = second >> 1 & 3, bitRate = third >> 4,
                   sampleRate = third >> 2 & 3;
    constexpr unsigned ReservedVersion = 1, LayerThree = 1, FreeRate = 0, BadRate = 15, ReservedRate = 3;
    return byteAt(bytes, at) == 0xFF && (second & 0xE0) == 0xE0 && version != ReservedVersion && layer == LayerThree &&
           bitRate != FreeRate && bitRate != BadRate && sampleRate != ReservedRate;
}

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

}  // namespace

std::optional<SoundFormat> soundFormatOf(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") return SoundFormat::Wave;
    if (isOggVorbis(bytes)) return SoundFormat::OggVorbis;
    if (isMp3Frame(bytes, afterTag(bytes))) return SoundFormat::Mp3;
    return std::nullopt;
}

struct MusicStream::Held {
    ~Held() {
        if (music) Mix_FreeMusic(music);
        if (memory) SDL_RWclose(memory);
    }

    std::string bytes;
    SDL_RWops* memory = nullptr;
    Mix_Music* music = nullptr;
};

MusicStream::MusicStream(std::string bytes, SoundFormat format) : held_(std::make_unique<Held>()) {
    held_->bytes = std::move(bytes);
    held_->memory = SDL_RWFromConstMem(held_->bytes.data(), static_cast<int>(held_->bytes.size()));
    // The stream stays ours, so that it is closed whether or not the library takes it.
    if (held_->memory) held_->music = Mix_LoadMUSType_RW(held_->memory, musicType(format), SDL_FALSE);
}

MusicStream::MusicStream() = default;
MusicStream::~MusicStream() = default;
MusicStream::MusicStream(MusicStream&&) noexcept = default;
MusicStream& MusicStream::operator=(MusicStream&&) noexcept = default;

Mix_Music* MusicStream::get() const { return held_ ? held_->music : nullptr; }

std::shared_ptr<Mix_Chunk> SoundFiles::decode(const std::string& path) {
    const std::optional<Read> file = read(path);
    return file ? judge(path, *file) : nullptr;
}

MusicStream SoundFiles::stream(const std::string& path) {
    std::optional<Read> file = read(path);
    if (!file || (!streamable_.contains(path) && !judge(path, *file))) return {};
    streamable_.insert(path);
    MusicStream music(std::move(file->bytes), file->format);
    if (!music) refuse(path, "cannot be streamed");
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
    if (refused_.contains(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::size_t>(file.tellg());
    if (!file || size > LargestFile) {
        refuse(path, file ? "too large" : "cannot be read");
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(size))) {
        refuse(path, "cannot be read");
        return std::nullopt;
    }
    const std::optional<SoundFormat> format = soundFormatOf(bytes);
    if (!format) {
        refuse(path, "not MP3, WAV or Ogg Vorbis");
        return std::nullopt;
    }
    return Read{std::move(bytes), *format};
}

std::shared_ptr<Mix_Chunk> SoundFiles::judge(const std::string& path, const Read& file) {
    SDL_RWops* memory = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    Mix_Chunk* const decoded = memory ? Mix_LoadWAV_RW(memory, SDL_FALSE) : nullptr;
    if (memory) SDL_RWclose(memory);
    if (!decoded) {
        refuse(path, "cannot be decoded");
        return nullptr;
    }

    std::shared_ptr<Mix_Chunk> samples(decoded, Mix_FreeChunk);
    const char* const fault = samples->alen == 0    ? "holds no sound"
                              : isTooLoud(*samples) ? "reaches full scale"
                                                    : nullptr;
    if (!fault) return samples;
    refuse(path, fault);
    return nullptr;
}

void SoundFiles::refuse(const std::string& path, const char* why) {
    refused_.insert(path);
    log("The sound %s is refused: %s", path.c_str(), why);
}

}  // namespace velkit
