#pragma once

#include "app/Layer.h"
#include "engine/action/Ease.h"
#include "engine/scene/Handle.h"

namespace veltrow {

class Menu;

/// The bar of common buttons: a gear that folds out a column at the top left, and "next" at the top right.
/// Each button's node is named after its picture, without "mainbtn_" and ".png".
class ButtonLayer : public Layer<ButtonLayer> {
public:
    /// Sets the bar up for the screen that is being built.
    void changeScene();
    void setNextVisible(bool visible);
    /// True switches all the buttons off.
    void clearEvent(bool off);
    const Node& homeButton() const { return *home_; }

    /// The bar slides out of the way while a tool is dragged.
    void onDropStartAction();
    void onDropEndAction();

    // The buttons' actions. The sender is the tapped button, and null when the game itself calls.

    void onSetOn(Node* sender = nullptr);
    void onSetOff(Node* sender = nullptr);
    void onHome(Node* sender = nullptr);
    void onMap(Node* sender = nullptr);
    void onNext(Node* sender = nullptr);
    void onLast(Node* sender = nullptr);
    void onSave(Node* sender = nullptr);
    void onCommon(Node* sender = nullptr);
    void onMusicOff(Node* sender = nullptr);
    void onMusicOn(Node* sender = nullptr);

    /// While the column is out, a tap anywhere else only folds it.
    bool onTouchBegan(const Touch&) override;
    void onTouchEnded(const Touch&) override;

protected:
    void init() override { onRun(); }
    void onEnter() override { listenForTouches(); }

private:
    void onRun();
    void buildGearMenu();
    void buildNextMenu();
    Node& addButton(Menu& menu, const std::string& name, void (ButtonLayer::*action)(Node*));
    static float barTop();
    /// A place in the fold-out, in buttons from the gear.
    Vec2 slot(int right, int down) const;
    /// Rolls the more-games button under the map, or into the map's slot on the screen that has none.
    void foldMoreGames(int mapSlot, Ease ease);
    void moveMoreGames(Owned<Action> way);
    void showMusicButton();
    void slideMenus(float distance);

    Handle<Menu> gearMenu_, nextMenu_;
    Handle<> gearClosed_, gearOpen_, home_, musicOn_, musicOff_, save_, common_, map_, next_, last_;
    Handle<> moreGames_;
    Vec2 gearMenuPosition_;
    Vec2 moreGamesPlace_;
};

} // namespace veltrow
