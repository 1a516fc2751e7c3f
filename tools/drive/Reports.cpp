/*
 * Fills a reply with what can be observed in the running game: the node tree, recorded events, a
 * saved value, or resource counts. Each report adds members to an object the caller has opened and
 * leaves closing it to the caller. Nested shapes use the reply's own writer, so the typed methods
 * write into whichever object was opened last.
 */
#include "drive/Reports.h"

#include "app/ScreenManager.h"
#include "drive/Reply.h"
#include "harness/HeadlessGame.h"

#include <unistd.h>

#include <fstream>

namespace veltrow {

namespace {

// A fact the node lacks leaves its key out altogether instead of writing null, so a reader has to
// test for the key.
void writeFacts(const NodeFacts& facts, Reply& reply) {
    if (facts.picture) {
        reply.text("picture", *facts.picture);
    }
    if (facts.text) {
        reply.text("text", *facts.text);
    }
    if (facts.percent) {
        reply.number("percent", *facts.percent);
    }
    if (facts.step) {
        reply.integer("step", *facts.step);
    }
}

// Writes the node and, depth first, everything below it. The writer must be the one inside the
// reply: StartObject makes this node the innermost object, and the reply's methods then fill it.
// Each child closes its own object before the next begins, which keeps the array well formed.
void writeNode(const Node& node, Reply::Writer& writer, Reply& reply) {
    const Rect box = node.worldBox();
    writer.StartObject();
    reply.text("name", node.name());
    reply.integer("tag", node.tag());
    reply.text("type", node.typeName());
    reply.flag("visible", node.isVisible());
    reply.integer("opacity", node.opacity());
    reply.numbers("pos", {node.x(), node.y()});
    reply.numbers("box", {box.min.x, box.min.y, box.max.x, box.max.y});
    writeFacts(factsOf(node), reply);
    reply.member("children").StartArray();
    for (const Node& child : node.children()) {
        writeNode(child, writer, reply);
    }
    writer.EndArray();
    writer.EndObject();
}

long residentKilobytes() {
    constexpr long kKilobyte = 1024;
    long totalPages = 0;
    long residentPages = 0;
    // The first two fields of statm are total and resident size, both in pages. If the file can't
    // be read, residentPages stays 0 and so does the result. With 4096-byte pages, 2560 resident
    // pages give 10240 kilobytes.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / kKilobyte;
}

} // namespace

void reportTree(HeadlessGame& game, Reply& reply) {
    reply.integer("scene", static_cast<int>(ScreenManager::getInstance().getCurrentScene()));
    writeNode(game.scene(), reply.member("root"), reply);
}

void reportEvents(HeadlessGame& game, Reply& reply) {
    Reply::Writer& writer = reply.member("events");
    writer.StartArray();
    for (const Recorder::Event& event : game.events().take()) {
        writer.StartObject();
        reply.text("kind", event.kind);
        reply.text("name", event.name);
        writer.EndObject();
    }
    writer.EndArray();
}

void reportSaved(const std::string& key, Reply& reply) {
    // A key that isn't in the store is reported as null, which sets it apart from a stored false
    // or 0.
    const std::optional<StoredValue> value = store().find(key);
    if (!value) {
        reply.member("value").Null();
    } else if (std::holds_alternative<bool>(*value)) {
        reply.flag("value", std::get<bool>(*value));
    } else {
        reply.integer("value", std::get<int>(*value));
    }
}

void reportStats(HeadlessGame& game, Reply& reply) {
    // The added 1 counts the scene node itself.
    reply.integer("nodes", 1 + std::ssize(descendants(game.scene())));
    reply.integer("textures", textures().count());
    reply.integer("draw_calls", std::ssize(engine().buildFrame().batches()));
    reply.integer("rss_kb", residentKilobytes());
}

} // namespace veltrow
