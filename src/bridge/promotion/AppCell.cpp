#include "bridge/promotion/AppCell.h"

#include "bridge/SDKManager.h"
#include "engine/action/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Label.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr float kSpinnerScale = 0.5f;
constexpr float kSpinnerTurnSeconds = 8;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

Node& addSpinner(Node& parent, int opacity) {
    Node& spinner = parent.add<Sprite>("yinsizhengcekuang/video_loading.png");
    spinner.setName(kSpinnerName);
    spinner.setScale(kSpinnerScale);
    spinner.setOpacity(opacity);
    spinner.run(forever(rotateBy(kSpinnerTurnSeconds, 360)));
    return spinner;
}

void placeOver(Node& node, const Node& target) {
    node.setPosition(node.worldToParent(target.toWorld(target.size().centre())));
}

void hideChildren(const Node& parent) {
    for (Node& each : parent.children()) {
        each.setVisible(false);
    }
}

std::string_view cutName(std::string_view name, std::size_t bytes) {
    while (bytes > 0 && bytes < name.size() && continuesCharacter(name[bytes])) {
        --bytes;
    }
    return name.substr(0, bytes);
}

void nameCell(Node& cell, Node& label, const APP_TYPE& app, std::size_t bytes) {
    cell.setColor(kWhite);
    cell.setName(app.app_name);
    label.as<Label>().setText(cutName(app.app_name, bytes));
}

Node& addIconSprite(Node& frame, const APP_TYPE& app, float spare) {
    Sprite& sprite = frame.addChild(create<Sprite>(), -1);
    sprite.setPosition(frame.size().centre());
    if (const Size pixels = app.icon->size(); pixels != Size{}) {
        sprite.setTexture(app.icon);
        sprite.setScale(
            {frame.size().width / (pixels.width + spare), frame.size().height / (pixels.height + spare)});
    }
    return sprite;
}

bool openAppOf(const Node& cell, const AppList& apps) {
    const auto app = std::ranges::find(apps, cell.name(), &APP_TYPE::app_name);
    if (app == apps.end()) {
        return false;
    }
    SDKManager::getInstance().onApp(app->app_link, app->package, app->is_recommend);
    return true;
}

} // namespace veltrow
