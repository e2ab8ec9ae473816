/*
 * Writes the game's events, its state and the end of each answer as JSON, one object a line. All
 * of it goes through the first print function, which puts the time and the event's name ahead of
 * the other fields. State lines are not flushed here; they go out with the next printEvents or
 * printDone.
 */
#include "tools/replay/Report.h"

#include "engine/base/Time.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace velvetine {
namespace {

using Json = nlohmann::ordered_json;

/// To four decimals, which hides the noise of single precision.
double rounded(double value) {
    // Adding 0.0 turns a negative zero into a plain one: -0.00001 rounds to -0.0, which would
    // otherwise be printed with its sign.
    return std::round(value * 1e4) / 1e4 + 0.0;
}

void print(long frame, const char* event, const Json& fields = Json::object()) {
    Json line = {{"t", rounded(static_cast<double>(frame) * kFrameSeconds)}, {"event", event}};
    // Merges by key, so a field called "t" or "event" would overwrite the one set above.
    line.update(fields);
    // By default dump throws on text that is not valid UTF-8; replace puts a substitute character
    // there, so odd text from the game cannot end the replay.
    std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void print(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Sound:
        print(event.frame, "sound", {{"file", event.name}, {"loop", event.loop}});
        break;
    case Event::Kind::Music: print(event.frame, "music", {{"file", event.name}}); break;
    case Event::Kind::Log: print(event.frame, "log", {{"text", event.name}}); break;
    case Event::Kind::Alert:
        print(event.frame, "alert", {{"title", event.name}, {"text", event.text.value_or("")}});
        break;
    case Event::Kind::Host: {
        Json fields = {{"method", event.name}};
        // Leaving the key out tells a call without an argument from one with an empty argument.
        if (event.text) {
            fields["text"] = *event.text;
        }
        print(event.frame, "host", fields);
        break;
    }
    // Gets no line of its own, though the event is still cleared with the others.
    case Event::Kind::SoundStopped: break;
    }
}

Json toJson(const SpriteView& view) {
    const Rect& box = view.box;
    return {
        {"picture", view.picture},
        {"at", {rounded(view.at.x), rounded(view.at.y)}},
        {"box",
         {rounded(box.left()), rounded(box.bottom()), rounded(box.right()), rounded(box.top())}},
        {"rotation", rounded(view.rotation)},
        {"opacity", view.opacity},
        {"tint", {view.tint.r, view.tint.g, view.tint.b}},
        {"hue", rounded(view.hue)}};
}

} // namespace

void printEvents(Session& session) {
    for (const Event& event : session.events()) {
        print(event);
    }
    // Otherwise the next command would print the same events again.
    session.events().clear();
    std::cout.flush();
}

void printState(Session& session) {
    Json sprites = Json::array();
    for (const SpriteView& view : session.sprites()) {
        sprites.push_back(toJson(view));
    }
    print(session.frame(), "state",
          {{"input", input().isEnabled()},
           {"nodes", session.nodeCount()},
           {"loops", audio().playingLoops()},
           {"musicVolume", audio().musicVolume()},
           {"effectsVolume", audio().effectsVolume()},
           {"sprites", sprites}});
}

void printDone(Session& session) {
    print(session.frame(), "done");
    std::cout.flush();
}

} // namespace velvetine
