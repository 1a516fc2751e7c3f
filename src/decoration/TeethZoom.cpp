/*
 * Moves a node between the close-up, at the origin in full size, and its zoomed-out place at 0.3
 * of that size. Running actions are stopped first, so a zoom that reverses another starts from
 * wherever the node is.
 */
#include "decoration/TeethZoom.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace veltrow {
namespace {

/// Where the close-up lines up with the smiling face.
constexpr Vec2 kZoomedOutPlace{238, 200};
constexpr float kZoomedOutScale = 0.3f;

Owned<Action> zoomTo(Vec2 place, float scale) {
    return together(moveTo(TeethZoom::kSeconds, place), scaleTo(TeethZoom::kSeconds, scale));
}

} // namespace

void TeethZoom::zoomIn(Node& node) {
    node.stopActions();
    node.run(zoomTo({}, 1));
}

void TeethZoom::zoomOut(Node& node, std::function<void()> then) {
    node.stopActions();
    // The callback waits for the end of the move. If zoomIn() interrupts it, the callback is
    // dropped with the sequence.
    node.run(sequence(zoomTo(kZoomedOutPlace, kZoomedOutScale), call(std::move(then))));
}

void TeethZoom::setZoomedIn(Node& node) {
    node.setPosition({});
    node.setScale(1);
}

} // namespace veltrow
