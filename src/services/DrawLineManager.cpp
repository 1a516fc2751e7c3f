#include "services/DrawLineManager.h"

#include "engine/widget/DrawNode.h"

namespace veltrow {

DrawLineManager& DrawLineManager::getInstance() {
    static DrawLineManager instance;
    return instance;
}

void DrawLineManager::addDraw(Node& parent) {
    drawing_ = parent.add<DrawNode>();
}

void DrawLineManager::removeDraw() {
    if (drawing_) {
        drawing_->clear();
        drawing_->removeFromParent();
    }
    drawing_.reset();
}

void DrawLineManager::onDrawMove(Vec2 point, float width, Color color) {
    if (drawing_) {
        drawTo(point, width, color);
        start_ = point;
    }
}

void DrawLineManager::onDrawMoveZhiLine(Vec2 point, float width, Color color) {
    if (drawing_) {
        drawing_->clear();
        drawTo(point, width, color);
    }
}

void DrawLineManager::drawTo(Vec2 point, float width, Color color) {
    drawing_->setLineWidth(width);
    drawing_->drawLine(drawing_->worldToParent(start_), drawing_->worldToParent(point), color);
}

} // namespace veltrow
