/*
 * Turns the text of a script into functions that are run on a Session later. Script::read cleans
 * each line and gives it to one Reader, which takes the words from the left, checks them and binds
 * the values into the function. Since the Reader follows the finger from line to line, a wrong
 * order of touches is found before anything is played. Problems are thrown as BadInput, and read
 * puts the line in front of the message.
 */
#include "tools/replay/Script.h"

#include <sstream>

#include "engine/platform/Parsing.h"
#include "shell/Navigation.h"
#include "tools/replay/Session.h"

namespace replay {
namespace {

using Run = decltype(Command::run);

constexpr double SecondsInADay = 24 * 60 * 60;

std::string trimmed(const std::string& text) {
    // The carriage return is among the blanks so that scripts with Windows line ends can be read.
    constexpr const char* Blanks = " \t\r";
    const auto first = text.find_first_not_of(Blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// The words of one line, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : line_(line) {}

    // Gives an empty text at the end of the line, which `add` uses to tell that nothing is left
    // over.
    std::string word() {
        std::string next;
        line_ >> next;
        return next;
    }

    template <typename T>
    T number(T low, T high, const std::string& what) {
        const auto value = velkit::parseNumber<T>(word());
        if (!value || *value < low || *value > high) throw BadInput("expected " + what);
        return *value;
    }

    double seconds() { return number(0.0, SecondsInADay, "a number of seconds"); }
    float coordinate() { return number(-1e6f, 1e6f, "a point"); }
    // The braces make sure that x is read before y; the arguments of a plain call could be read in
    // either order.
    Point point() { return {coordinate(), coordinate()}; }

    // Takes all that is left, spaces inside it included, so it must be the last thing a command
    // reads.
    std::string rest(const std::string& what) {
        std::string text;
        std::getline(line_ >> std::ws, text);
        if (text.empty()) throw BadInput("expected " + what);
        return text;
    }

private:
    std::istringstream line_;
};

/// For the commands that cannot fail.
template <class Member, class... Arguments>
Run always(Member member, Arguments... arguments) {
    // The arguments are copied into the function, as it runs long after the line has been read.
    return [=](Session& session) {
        (session.*member)(arguments...);
        return true;
    };
}

class Reader {
public:
    void add(const std::string& line, std::string source) {
        Words words(line);
        Run run = command(words);
        // Refuses a line such as "up 3", whose command takes fewer words than it was given.
        if (!words.word().empty()) throw BadInput("too many words");
        script.commands.push_back({std::move(source), std::move(run)});
    }

    Script script;

private:
    Run command(Words& words) {
        const std::string name = words.word();
        // Comes before the name is looked up. An unknown name changes nothing here and is refused
        // at the end of this method.
        followFinger(name);
        if (name == "wait") return always(&Session::wait, words.seconds());
        if (name == "down") return always(&Session::down, words.point());
        if (name == "up") return always(&Session::up);
        if (name == "tap") return always(&Session::tap, words.point());
        if (name == "back") return always(&Session::back);
        if (name == "pause") return always(&Session::pause);
        if (name == "resume") return always(&Session::resume);
        if (name == "move") {
            // Read in a statement of its own, because the order in which the arguments of a call
            // are worked out is not fixed, and the seconds come after the point.
            const Point point = words.point();
            return always(&Session::move, point, words.seconds());
        }
        if (name == "level") {
            const int number = words.number(1, LevelCount, "a level from 1 to " + std::to_string(LevelCount));
            return [number](Session& session) { return session.level(number); };
        }
        if (name == "until") {
            const double seconds = words.seconds();
            return [seconds, text = words.rest("a text")](Session& session) { return session.until(seconds, text); };
        }
        if (name == "toddler") {
            return [seconds = words.seconds()](Session& session) { return session.toddler(seconds); };
        }
        if (name == "shot") {
            script.hasShot = true;
            return [file = words.rest("a file name")](Session& session) { return session.shot(file); };
        }
        throw BadInput("no such command");
    }

    // A tap and a toddler need the finger up but leave the state as it was. The checks come before
    // the change, so a second "down" is refused and does not count as an "up".
    void followFinger(const std::string& name) {
        const bool needsItDown = name == "move" || name == "up";
        const bool needsItUp = name == "down" || name == "tap" || name == "toddler";
        if (needsItDown && !isFingerDown_) throw BadInput("the finger is not down");
        if (needsItUp && isFingerDown_) throw BadInput("the finger is down already");
        if (name == "down" || name == "up") isFingerDown_ = !isFingerDown_;
    }

    bool isFingerDown_ = false;
};

}  // namespace

Script Script::read(std::istream& text) {
    Reader reader;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Without a '#', find gives npos and the whole line is kept. A text or file name in a
        // command therefore cannot contain one.
        line = trimmed(line.substr(0, line.find('#')));
        // Blank lines and comments are counted too, so the number is the one an editor shows.
        const std::string source = "line " + std::to_string(++number) + ": " + line;
        try {
            if (!line.empty()) reader.add(line, source);
        } catch (const BadInput& fault) {
            throw BadInput(source + ": " + fault.what());
        }
    }
    // The loop ends in the same way at the end of the text and on a failed read; this tells them
    // apart.
    if (text.bad()) throw BadInput("cannot read the script");
    return reader.script;
}

}  // namespace replay
