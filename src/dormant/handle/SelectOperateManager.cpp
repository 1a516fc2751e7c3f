/*
 * Puts one of three handle views on a node and keeps track of it until it goes. Each add call runs
 * through putOn, which removes the old handle before it adds and fits the new one. That removal
 * also empties the fields, so the new view is stored only after putOn has returned.
 */
#include "dormant/handle/SelectOperateManager.h"

#include "dormant/handle/SelectOperateNoMoveView.h"
#include "dormant/handle/SelectOperateNoScaleView.h"

#include <algorithm>

namespace veltrow {

SelectOperateManager& SelectOperateManager::getInstance() {
    static SelectOperateManager instance;
    return instance;
}

template <class View>
View& SelectOperateManager::putOn(Node& node, Vec2 leftBottom, Vec2 rightTop) {
    constexpr float kOverhang = 10;
    removeSelectOperate();
    View& handle = node.add<View>();
    handle.setLeftBottom(leftBottom);
    handle.setRightTop(rightTop);
    handle.setPosition(node.size().centre());
    // A width of 0 can't be divided by, so the scale then stays as it is. Otherwise the node's
    // longer side decides: on a 90 by 50 node, a handle 50 wide gets (90 + 10) / 50 = 2.
    if (handle.size().width > 0) {
        handle.setScale((std::max(node.size().width, node.size().height) + kOverhang) / handle.size().width);
    }
    return handle;
}

void SelectOperateManager::addSelectOperate(Node& node, Vec2 leftBottom, Vec2 rightTop) {
    selectOperateView_ = putOn<SelectOperateView>(node, leftBottom, rightTop);
}

void SelectOperateManager::addSelectOperateNoMove(Node& node) {
    selectOperateNoMoveView_ = putOn<SelectOperateNoMoveView>(node);
}

void SelectOperateManager::addSelectOperateNoScale(Node& node, Vec2 leftBottom, Vec2 rightTop) {
    selectOperateNoScaleView_ = putOn<SelectOperateNoScaleView>(node, leftBottom, rightTop);
}

void SelectOperateManager::removeSelectOperate() {
    // Walks over copies, because a view's onExit clears these same fields.
    for (const Handle<>& handle : {selectOperateView_, selectOperateNoMoveView_, selectOperateNoScaleView_}) {
        if (handle) {
            handle->removeFromParent();
        }
    }
    clearSelectOperate();
}

void SelectOperateManager::clearSelectOperate() {
    selectOperateView_.reset();
    selectOperateNoMoveView_.reset();
    selectOperateNoScaleView_.reset();
}

} // namespace veltrow
