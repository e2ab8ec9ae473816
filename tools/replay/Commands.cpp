/*
 * Turns one line of a script into an action on a Session and prints the answer. runLine looks up
 * the first word in kCommands, whose entry takes its arguments from a Words cursor and returns a
 * Deed, which runs only once the whole line has been read. Malformed arguments therefore throw
 * BadLine before the game is touched, while an unknown callback or a picture that cannot be saved
 * shows up during the run.
 */
#include "tools/replay/Commands.h"

#include "tools/replay/Report.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

namespace velvetine {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// The words of a line, taken one by one.
class Words {
public:
    // Everything from the first # is dropped, even within a callback's text or a file name. The
    // rest is only a view, so the line has to outlive this object.
    explicit Words(std::string_view line) : rest_(line.substr(0, line.find('#'))) {
        // If only blanks are left, the search gives npos, and npos + 1 is 0, which leaves an empty
        // rest.
        rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
        skipBlanks();
    }

    bool atEnd() const { return rest_.empty(); }

    std::string word(const std::string& what) {
        if (atEnd()) {
            throw BadLine(what + " is missing");
        }
        std::string next(rest_.substr(0, rest_.find_first_of(kBlanks)));
        rest_.remove_prefix(next.size());
        // Eating the blanks after each word keeps atEnd() exact: it is true as soon as no argument
        // is left.
        skipBlanks();
        return next;
    }

    template <class Number> Number number(const std::string& what) {
        const std::string text = word(what);
        const char* end = text.data() + text.size();
        Number value{};
        const auto result = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12x" is caught by the
        // pointer. It does read "inf" and "nan" as floating-point values, which isfinite turns
        // away.
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
            throw BadLine("\"" + text + "\" is not a number that will do for " + what);
        }
        return value;
    }

    // Braces evaluate from left to right, so X is sure to be read before Y.
    Vec2 point() { return {number<float>("X"), number<float>("Y")}; }
    int finger() { return atEnd() ? 0 : number<int>("FINGER"); }
    std::string remainder() { return std::string(std::exchange(rest_, {})); }

private:
    void skipBlanks() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    }

    std::string_view rest_;
};

/// A command whose arguments have been read.
using Deed = std::function<void(Session&)>;

template <auto Method> Deed touchCommand(Words& words) {
    // Has to be read before the optional finger that follows it: "down 10 20 1" puts finger 1 at
    // 10, 20.
    const Vec2 point = words.point();
    return [=, finger = words.finger()](Session& game) { (game.*Method)(point, finger); };
}

Deed waitCommand(Words& words) {
    constexpr double kOneDay = 86400;
    const auto seconds = words.number<double>("SECONDS");
    // NaN would pass both comparisons, but number() has refused it already.
    if (seconds < 0 || seconds > kOneDay) {
        throw BadLine("SECONDS must be from 0 to 86400");
    }
    return [=](Session& game) { game.wait(seconds); };
}

Deed dragCommand(Words& words) {
    const Vec2 from = words.point();
    return [=, to = words.point()](Session& game) { game.drag(from, to); };
}

Deed callbackCommand(Words& words) {
    const std::string name = words.word("NAME");
    return [=, text = words.remainder()](Session& game) {
        // The names are known to Session alone, so a wrong one is noticed only here, before a
        // frame has run.
        if (!game.callback(name, text)) {
            throw BadLine("there is no callback \"" + name + "\"");
        }
    };
}

Deed setCommand(Words& words) {
    const std::string key = words.word("KEY");
    return
        [=, value = words.number<int>("INTEGER")](Session&) { settings().setInteger(key, value); };
}

Deed shotCommand(Words& words) {
    // remainder() accepts an empty rest, unlike word(), so a missing name is caught here. It also
    // keeps inner blanks, which lets a file name contain spaces.
    if (words.atEnd()) {
        throw BadLine("FILE is missing");
    }
    return [file = words.remainder()](Session& game) {
        const auto png = game.screenshot().encodePng(Alpha::Drop);
        // The flush pushes the bytes out while the stream can still be tested; an error on closing
        // would go unnoticed.
        if (!png || !(std::ofstream(file, std::ios::binary) << *png << std::flush)) {
            throw BadLine("cannot save " + file);
        }
    };
}

Deed openCommand(Words& words) {
    const std::string wanted = words.word("SCREEN");
    for (const auto& entry : kScreenNames) {
        if (entry.first == wanted) {
            return [screen = entry.second](Session& game) { game.open(screen); };
        }
    }
    throw BadLine("there is no screen \"" + wanted + "\"");
}

const std::map<std::string, Deed (*)(Words&)> kCommands = {
    {"wait", waitCommand},
    {"down", touchCommand<&Session::down>},
    {"move", touchCommand<&Session::move>},
    {"up", touchCommand<&Session::up>},
    {"cancel",
     [](Words& words) -> Deed {
         return [finger = words.finger()](Session& game) { game.cancel(finger); };
     }},
    {"tap",
     [](Words& words) -> Deed {
         return [point = words.point()](Session& game) { game.tap(point); };
     }},
    {"drag", dragCommand},
    {"back", [](Words&) -> Deed { return &Session::back; }},
    {"background",
     [](Words&) -> Deed { return [](Session& game) { game.engine().enterBackground(); }; }},
    {"foreground",
     [](Words&) -> Deed { return [](Session& game) { game.engine().enterForeground(); }; }},
    {"callback", callbackCommand},
    {"set", setCommand},
    {"shot", shotCommand},
    {"state", [](Words&) -> Deed { return printState; }},
    {"open", openCommand},
};

} // namespace

void runLine(Session& session, const std::string& line) {
    Words words(line);
    if (words.atEnd()) {
        return;
    }
    const std::string name = words.word("the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) {
        throw BadLine("there is no command \"" + name + "\"");
    }
    const Deed deed = command->second(words);
    // Checked before the deed runs: "tap 10 20 30" complains about "30" and touches nothing.
    if (!words.atEnd()) {
        throw BadLine("\"" + words.remainder() + "\" is too much for " + name);
    }
    deed(session);
    printEvents(session);
    printDone(session);
}

} // namespace velvetine
