/*
 * Turns a line of a script into an action on the player or a check of the game's state.
 * runCommand() looks up the first word in a table of functions, and the function it finds takes
 * its arguments from the remaining words, one after the other. Since reading a word uses it up,
 * the order of the reads is the order of the words in the script. A wrong word or a check that
 * fails throws with what was expected and what was found. Settings that must outlast a restart are
 * also written to the carryover.
 */
#include "tests/drive/Commands.h"

#include "Classes/bridge/HostReports.h"
#include "tests/drive/MonkeyRun.h"

#include <iostream>
#include <map>
#include <sstream>

using engine::Vec2;

namespace {

// Looks a word up in a fixed set and, when it is not there, lists the possible words in the
// exception. T has to be named where the choices are given in braces, as it cannot be deduced from
// them.
template <typename T>
T choose(const std::string& word, const std::map<std::string, T>& choices) {
    if (const auto found = choices.find(word); found != choices.end())
        return found->second;
    std::string known;
    for (const auto& choice : choices)
        known += ' ' + choice.first;
    throw std::runtime_error("found '" + word + "', expected one of:" + known);
}

void require(bool holds, const std::string& expected, const std::string& found) {
    if (!holds)
        throw std::runtime_error("expected " + expected + ", found " + found);
}

// Writes whichever alternative the variant holds. One that cannot be streamed gives empty text, a
// bool gives 1 or 0, and floats have the stream's usual six significant digits, so expectations
// have to be written that way.
template <typename Variant>
std::string toText(const Variant& variant) {
    std::ostringstream text;
    std::visit(
        [&](const auto& value) {
            if constexpr (requires { text << value; })
                text << value;
        },
        variant);
    return text.str();
}

/// Two numbers, or a name.
Vec2 point(Drive& drive, Words& words) {
    // A single word left is a name even if it is a number: "tap 360 640" is a place, "tap 99" the
    // middle of a node called 99.
    if (!words.nextIsNumber() || words.left() == 1)
        return visibleCenter(drive.player.get(words.next()));
    // Read into a variable first, so that x is certainly the first of the two words.
    const float x = words.number();
    return {x, words.number()};
}

bool boolean(Words& words) {
    return choose<bool>(words.next(), {{"true", true}, {"1", true}, {"false", false}, {"0", false}});
}

// Lets a line end after the key or method, which then stands for an empty value.
std::string textOrEmpty(Words& words) {
    return words.left() > 0 ? words.rest() : "";
}

enum class Type { Int, Bool, Float, String };

Type type(Words& words) {
    return choose<Type>(words.next(),
                        {{"int", Type::Int}, {"bool", Type::Bool}, {"float", Type::Float}, {"string", Type::String}});
}

void set(Drive&, Words& words) {
    const std::string key = words.next();
    // The type stands between the key and the value, as in "set gold int 500", and decides how the
    // value is read.
    switch (type(words)) {
    case Type::Int:
        return engine::store().set(key, words.number<std::int64_t>());
    case Type::Bool:
        return engine::store().setBool(key, boolean(words));
    case Type::Float:
        return engine::store().setFloat(key, words.number());
    case Type::String:
        return engine::store().setString(key, textOrEmpty(words));
    }
}

void answer(Drive& drive, Words& words) {
    ScriptedHost& host = drive.player.scriptedHost();
    const std::string method = words.next();
    switch (type(words)) {
    case Type::Int:
        return host.setAnswer(method, words.number<int>());
    case Type::Bool:
        return host.setAnswer(method, boolean(words));
    case Type::Float:
        return host.setAnswer(method, words.number());
    case Type::String:
        return host.setAnswer(method, textOrEmpty(words));
    }
}

std::string storedText(const std::string& key) {
    // Checked first so that a missing key is reported by name instead of as an out-of-range error
    // from at().
    require(engine::store().contains(key), "a value under " + key, "none");
    return toText(engine::store().values().at(key));
}

void expect(Drive&, Words& words) {
    const std::string found = storedText(words.next());
    const std::string expected = textOrEmpty(words);
    // A stored bool is written as 1 or 0, so "true" and "false" are accepted for these. The stored
    // integer 1 passes as "true" as well.
    const bool sameBoolean = (expected == "true" && found == "1") || (expected == "false" && found == "0");
    require(found == expected || sameBoolean, '\'' + expected + '\'', '\'' + found + '\'');
}

void expectAbsent(Drive&, Words& words) {
    // storedText() is called only when the key exists, so its own check cannot fail here and the
    // message shows the unwanted value.
    if (const std::string key = words.next(); engine::store().contains(key))
        require(false, "no value", '\'' + storedText(key) + '\'');
}

void expectBetween(Drive&, Words& words) {
    const std::string found = storedText(words.next());
    const auto value = parseNumber<int>(found);
    // Two statements keep the lower bound first; as arguments of one call they might be read in
    // either order. Both bounds belong to the range, and a value that is not a whole number fails.
    const int low = words.number<int>();
    const int high = words.number<int>();
    require(value && *value >= low && *value <= high, std::to_string(low) + " to " + std::to_string(high), found);
}

void expectNoNode(Drive& drive, Words& words) {
    const std::string name = words.rest();
    require(!drive.player.find(name), "not to see '" + name + "'", "it in:\n" + describeTree());
}

// One matching call among all those recorded is enough. Only the first argument is compared, and
// without an expected text any call to the method will do. The arguments that did not match are
// gathered for the message.
void expectCall(Drive& drive, Words& words) {
    const std::string method = words.next();
    const std::string expected = textOrEmpty(words);
    std::string found;
    for (const ScriptedHost::Call& call : drive.player.scriptedHost().callsTo(method)) {
        const std::string argument = call.arguments.empty() ? "" : toText(call.arguments.front());
        if (expected.empty() || argument == expected)
            return;
        found.append(method).append("(").append(argument).append(") ");
    }
    require(false, "the call " + method + '(' + expected + ')', found.empty() ? "none" : found);
}

void drag(Drive& drive, Words& words) {
    // The loop reads at least one more point, so a drag has two or more. Names are turned into
    // places before the drag starts, so a node that moves meanwhile is not followed.
    std::vector<Vec2> points{point(drive, words)};
    do
        points.push_back(point(drive, words));
    while (words.left() > 0);
    drive.player.drag(points);
}

void wheel(Drive& drive, Words& words) {
    // The script names the notches before the place, while input().wheel() takes them the other
    // way round, so they are read ahead of the call.
    const float notches = words.number();
    engine::input().wheel(point(drive, words), notches);
    drive.player.step();
}

void video(Drive& drive, Words& words) {
    drive.player.scriptedHost().setVideoOutcome(choose<VideoOutcome>(
        words.next(),
        {{"viewed", VideoOutcome::Viewed}, {"canceled", VideoOutcome::Canceled}, {"none", VideoOutcome::None}}));
}

void size(Drive& drive, Words& words) {
    const std::string text = words.next();
    const auto parsed = engine::parseScreenSize(text);
    require(parsed.has_value(), "a size such as 720x1280", text);
    // Kept for the process after a restart, while the next line changes the size in this one. A
    // size that cannot be parsed has thrown before either happens.
    drive.carryover.screenSize = *parsed;
    drive.player.setScreenSize(*parsed);
}

void language(Drive& drive, Words& words) {
    const std::string locale = words.next();
    drive.carryover.language.set(locale);
    drive.player.scriptedHost().setLocale(locale);
}

void openByName(Drive& drive, Words& words) {
    const std::string screen = words.next();
    // Noted before the screen is opened, so it is known even if opening it throws.
    drive.carryover.lastOpenedScreen.set(screen);
    drive.player.open(screen);
}

using Command = void (*)(Drive&, Words&);

// Lambdas without captures convert to plain function pointers and can stand beside the named
// functions. Whatever a command has to remember, such as the finger in use, therefore lives in
// Drive.
const std::map<std::string, Command> kCommands{
    {"set", set},
    {"clock", [](Drive& drive, Words& words) { drive.player.setClock(words.next()); }},
    {"size", size},
    {"lang", language},
    {"video", video},
    {"answer", answer},
    {"banner", [](Drive&, Words&) { hostReport::bannerShown(); }},

    {"launch", [](Drive& drive, Words&) { drive.player.launch(); }},
    {"open", openByName},
    {"restart", [](Drive& drive, Words&) { drive.carryover.restartWanted = true; }},
    {"background", [](Drive& drive, Words&) { drive.player.background(); }},
    {"foreground", [](Drive& drive, Words&) { drive.player.foreground(); }},

    {"tap", [](Drive& drive, Words& words) { drive.player.tap(point(drive, words)); }},
    {"drag", drag},
    {"down", [](Drive& drive, Words& words) { drive.player.down(point(drive, words), drive.finger); }},
    {"move", [](Drive& drive, Words& words) { drive.player.move(point(drive, words), drive.finger); }},
    {"slide", [](Drive& drive, Words& words) { drive.player.slide(point(drive, words), drive.finger); }},
    {"up", [](Drive& drive, Words&) { drive.player.up(drive.finger); }},
    {"finger", [](Drive& drive, Words& words) { drive.finger = words.number<int>(); }},
    {"wheel", wheel},
    {"back", [](Drive& drive, Words&) { drive.player.back(); }},
    {"monkey", runMonkey},

    {"wait", [](Drive& drive, Words& words) { drive.player.wait(words.number()); }},
    {"wait-for", [](Drive& drive, Words& words) { drive.player.waitFor(words.rest()); }},
    {"wait-gone", [](Drive& drive, Words& words) { drive.player.waitUntilGone(words.rest()); }},

    {"expect", expect},
    {"expect-absent", expectAbsent},
    {"expect-between", expectBetween},
    {"expect-node", [](Drive& drive, Words& words) { drive.player.get(words.rest()); }},
    {"expect-no-node", expectNoNode},
    {"expect-call", expectCall},
    {"expect-exit", [](Drive&, Words&) { require(engine::director().quitting(), "the game to exit", "it running"); }},

    {"tree", [](Drive&, Words&) { std::cout << describeTree(); }},
    {"shot", [](Drive& drive, Words& words) { drive.player.shot(words.rest()); }},
    {"store",
     [](Drive&, Words&) {
         for (const auto& [key, value] : engine::store().values())
             std::cout << key << " = " << toText(value) << '\n';
     }},
};

} // namespace

// Takes the words by value, so reading them does not use up the caller's line.
void runCommand(Drive& drive, Words words) {
    choose(words.next(), kCommands)(drive, words);
    // Checked after the command has run: "back 5" goes back and then throws. This catches
    // arguments that a command would otherwise silently ignore.
    if (words.left() > 0)
        throw std::runtime_error("expected the end of the line, found '" + words.rest() + "'");
}
