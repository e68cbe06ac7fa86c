#include "tools/assets/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "tools/assets/Files.h"

namespace workshop {
namespace {

/// Part of every sound's fingerprint: raise it when the builders would make the same source sound different.
constexpr const char* SoundVersion = "sound 2\n";

const std::string Rate = std::to_string(SampleRate);
const std::string RawFormat = "-t f32 -c 1 -r " + Rate;

/// SoX clips between its effects, so filters and reverberation get room to add level.
constexpr double WorkingPeak = -15;

/// Shorter loops are stored plain: a lossy coder leaves a small step at the seam, heard when it comes round often.
constexpr double LongestPlainLoop = 20;

}  // namespace

Samples Studio::speakWithFestival(const std::string& voice, double pace, const std::string& words) const {
    std::ostringstream script;
    script << "(voice.select (intern " << std::quoted(voice) << "))\n"
           << "(set! hts_engine_params (cons '(\"-r\" " << pace << ") hts_engine_params))\n"
           << "(utt.save.wave (utt.synth (Utterance Text " << std::quoted(words) << ")) \"speech.wav\" 'riff)\n";
    writeFile(scratch_.pathOf("speech.scm"), script.str());
    // Setting up the default heap takes longer than speaking a line.
    run({"festival", "--heap", "600000", "--batch", "speech.scm"});
    return load("speech.wav", "");
}

Samples Studio::speakWithFlite(const std::string& voice, const std::string& words) const {
    run({"flite", "-voice", voice, "-t", words, "-o", "speech.wav"});
    return load("speech.wav", "");
}

Samples Studio::play(const std::string& score) const {
    writeFile(scratch_.pathOf("score.abc"), score);
    run({"abc2midi", "score.abc", "-o", "score.mid"});
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-r", Rate, "-O",
         "float", "-F", "score.wav", TINKERLOT_SOUND_FONT, "score.mid"});
    return load("score.wav", "");
}

Samples Studio::synthesise(const std::string& tone) const { return load("-r " + Rate + " -n", "synth " + tone); }

Samples Studio::process(Samples sound, const std::string& effects) const {
    if (effects.empty()) return sound;
    setPeak(sound, WorkingPeak);
    return load(store(sound), effects);
}

void Studio::saveMp3(const Samples& sound, const Path& file) const {
    sox(store(sound) + " -b 16 plain.wav");
    run({"lame", "--quiet", "-t", "-b", "96", "--resample", Rate, "plain.wav", "coded.mp3"});
    writeFile(file, readFile(scratch_.pathOf("coded.mp3")));
}

void Studio::saveGapless(const Samples& sound, const Path& file) const {
    sox(store(sound) + (secondsOf(sound) > LongestPlainLoop ? " -t ogg -C 5" : " -t wav -b 16") + " loop");
    writeFile(file, readFile(scratch_.pathOf("loop")));
}

void Studio::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // Not fork: copying a large, threaded process for each of thousands of programs would double the build's time.
    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    posix_spawn_file_actions_addchdir_np(&setup, scratch_.path().c_str());
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&setup, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &setup, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setup);
    if (error != 0) fail("cannot run " + command.front() + ": " + std::strerror(error));

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    const std::string log = readFile(scratch_.pathOf("log"));
    // abc2midi reports a fault in a score only in words.
    if (!succeeded || log.find("Error in line") != std::string::npos) fail(command.front() + " failed: " + log);
}

void Studio::sox(const std::string& arguments) const {
    // -R seeds noise and dither the same way every time.
    std::istringstream words("sox -R -V1 --single-threaded " + arguments);
    run({std::istream_iterator<std::string>(words), {}});
}

Samples Studio::load(const std::string& input, const std::string& effects) const {
    sox(input + " " + RawFormat + " out.raw " + effects);
    const std::string bytes = readFile(scratch_.pathOf("out.raw"));
    Samples sound(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(sound.data()), sound.size() * sizeof(float));
    return sound;
}

std::string Studio::store(const Samples& sound) const {
    writeFile(scratch_.pathOf("in.raw"), {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
    return RawFormat + " in.raw";
}

Job soundJob(const std::string& name, const std::string& source,
             std::function<void(const Studio&, const Path& file)> make) {
    return {{name}, SoundVersion + source, [name, make = std::move(make)](const Path& outDir) {
                try {
                    make(Studio(), outDir / name);
                } catch (const std::exception& failure) {
                    fail(inQuotes(name) + ": " + failure.what());
                }
            }};
}

}  // namespace workshop
