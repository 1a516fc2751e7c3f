/*
 * Fits the brace in two stages, first the brackets and then the wire. There is no separate record
 * of progress: a piece at full opacity is fixed, and a visible one below that is still to do.
 * drawBracketOutlines must therefore run before the first BracketFitting, which takes its targets
 * from the outlines left on the teeth.
 */
#include "treatment/zouxing/Brace.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "treatment/ZhiLiaoCaoZuoToolView.h"
#include "treatment/common/Cues.h"

#include <algorithm>
#include <cstdlib>

namespace veltrow {
namespace {

constexpr int kShapes = 3;
// Must differ from OpacityState::kFull, or a fresh outline would count as filled.
constexpr int kOutlineOpacity = 100;
constexpr Grip kPieceGrip{.isCentred = false};
constexpr float kPieceReach = 50;

/// One group for each shape, with one piece for each tooth.
NodeList shapesIn(const Node& mouth) {
    return mouth.child("zouxing/waixing").children();
}

// Hidden pieces belong to shapes that were not drawn for their tooth, so they are left out before
// the filled ones are.
NodeList emptyOutlines(const NodeList& shapes) {
    NodeList outlines;
    for (const Node& shape : shapes) {
        std::ranges::copy(visibleOnes(shape.children()), std::back_inserter(outlines));
    }
    return withoutOpacity(outlines, OpacityState::kFull);
}

void fix(Node& piece) {
    removeRing(piece);
    piece.setOpacity(OpacityState::kFull);
    burst(piece);
}

} // namespace

// Needs groups tagged 1 to 3 and, in each, pieces tagged from 1 up to the number of teeth, which
// is read from the first group. If tooth 4 draws shape 2, piece 4 of group 2 becomes an outline
// and piece 4 of groups 1 and 3 is hidden.
void drawBracketOutlines(const Node& mouth) {
    const NodeList shapes = shapesIn(mouth);
    const int teeth = shapes.empty() ? 0 : static_cast<int>(shapes.front().get().childCount());
    for (int tooth = 1; tooth <= teeth; ++tooth) {
        const int drawn = std::rand() % kShapes + 1;
        for (const Node& shape : shapes) {
            const NodeList pieces = withTag(shape.children(), tooth);
            if (shape.tag() == drawn) {
                setOpacityOfAll(pieces, kOutlineOpacity);
            } else {
                setVisibilityOfAll(pieces, false);
            }
        }
    }
}

BracketFitting::BracketFitting(const Node& mouth, int shape)
    : Placing({.grip = kPieceGrip,
               .tip = kPieceTip,
               .targets = emptyOutlines(withTag(shapesIn(mouth), shape)),
               .reach = kPieceReach,
               .keepsRings = true,
               .onPlaced = [](Node&, Node& outline) { fix(outline); }}) {}

// The outlines are read again, since placing a bracket has changed them. The tick concerns this
// shape alone, but the game goes on only when no shape has an outline left.
void BracketFitting::onRelease() {
    const NodeList shapes = shapesIn(tray().mouth());
    if (emptyOutlines(withTag(shapes, tool().tag())).empty()) {
        tick(tool());
    }
    if (emptyOutlines(shapes).empty()) {
        goOn(GAME_STEP::ZouXingWirePage);
    } else {
        retry();
    }
}

WireFixing::WireFixing() : ToolUse(kPieceGrip, kPieceTip) {}

// The order of the wire is the order of the child nodes, so the first loose one is next.
Node* WireFixing::nextPiece() const {
    const NodeList loose =
        withoutOpacity(tray().mouth().child("zouxing/tiesi").children(), OpacityState::kFull);
    return loose.empty() ? nullptr : &loose.front().get();
}

void WireFixing::ringNextPiece() const {
    if (const Node* piece = nextPiece()) {
        ring(*piece);
    }
}

// At most one piece is fixed for each move, and touching a later piece does nothing until its turn
// comes.
void WireFixing::onMove() {
    Node* piece = nextPiece();
    if (piece && touches(*piece, kPieceReach)) {
        fix(*piece);
        ringNextPiece();
    }
}

// Fixed pieces keep their opacity, so a new try carries on at the first loose one.
void WireFixing::onRelease() {
    if (nextPiece()) {
        retry();
    } else {
        goOn(GAME_STEP::ZouXingEnd);
    }
}

} // namespace veltrow
