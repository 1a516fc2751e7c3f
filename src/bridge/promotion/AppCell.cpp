/*
 * Builds and fills the parts of a promoted app's cell: spinner, name, icon and the tap that opens
 * it. The node's name ties them together, since `nameCell` writes the app's name there and
 * `openAppOf` looks it up in a list.
 */
#include "bridge/promotion/AppCell.h"

#include "bridge/SDKManager.h"
#include "engine/action/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Label.h"

#include <algorithm>
#include <numeric>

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
    // The two nodes may have different parents, so the target's centre goes through world
    // coordinates into those of the node's parent.
    node.setPosition(node.worldToParent(target.toWorld(target.size().centre())));
}

void hideChildren(const Node& parent) {
    for (Node& each : parent.children()) {
        each.setVisible(false);
    }
}

std::string_view cutName(std::string_view name, std::size_t bytes) {
    // Steps back while the cut would fall inside a UTF-8 character. With two characters of three
    // bytes each, a cut at 4 moves to 3 and keeps the first one whole.
    while (bytes > 0 && bytes < name.size() && continuesCharacter(name[bytes])) {
        --bytes;
    }
    return name.substr(0, bytes);
}

void nameCell(Node& cell, Node& label, const APP_TYPE& app, std::size_t bytes) {
    cell.setColor(kWhite);
    // The full name, not the shortened one, or `openAppOf` would not find the app.
    cell.setName(app.app_name);
    Label& text = label.as<Label>();
    const std::string_view name = cutName(app.app_name, bytes);
    // A box that fits its text has room for any number of lines.
    const auto fits = [&text, name](std::size_t length) {
        text.setText(cutName(name, length));
        return text.textSize().height <= text.size().height;
    };
    // No name always fits, and a longer start never takes fewer lines.
    std::size_t fitting = 0;
    // One past the end, so that the whole name can be tried too.
    std::size_t tooLong = name.size() + 1;
    // Halves the range between a length that fits and one that does not. For 10 bytes with room
    // for 6 it tries 5, 8, 6 and 7, and stops with 6 and 7 side by side.
    while (tooLong - fitting > 1) {
        const std::size_t middle = std::midpoint(fitting, tooLong);
        (fits(middle) ? fitting : tooLong) = middle;
    }
    // The last length tried may have been too long, so the one that fits is written again.
    fits(fitting);
}

Node& addIconSprite(Node& frame, const APP_TYPE& app, float spare) {
    // The icon must be set by now, even if it is an empty one. Order -1 draws it behind the frame.
    Sprite& sprite = frame.addChild(create<Sprite>(), -1);
    sprite.setPosition(frame.size().centre());
    // An empty icon has no size to divide by. A 199-pixel icon with 1 to spare in a frame 100 wide
    // is scaled by 100 / 200, and so drawn 99.5 wide.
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
