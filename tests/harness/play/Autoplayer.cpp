/*
 * Plays the game by giving one lesson the turn at a time. Lesson objects put themselves into a
 * shared list while namespace-scope objects are initialised, and takeTurn searches the scene from
 * front to back for the first view that a listed lesson fits. playUntil repeats turns until a
 * condition holds or the game's clock passes a limit, and playVisits uses it with a condition that
 * watches the scene change. A turn that took no game time steps the game once, so waiting for a
 * view to get ready also counts towards the limit.
 */
#include "harness/play/Autoplayer.h"

#include "app/ButtonLayer.h"
#include "app/EffectLayer.h"
#include "app/LoadingView.h"
#include "app/ScreenManager.h"
#include "app/UiLayer.h"
#include "framework/BaseView.h"

#include <algorithm>
#include <cstdlib>

namespace veltrow {
namespace {

constexpr int kMarkRadius = 5;
constexpr Color kMarkColor{255, 0, 0};

// `fits` tests for the view type of one lesson, and `play` relies on that test when it casts the
// node down.
struct Taught {
    std::function<bool(const Node&)> fits;
    std::function<void(Autoplayer&, Node&)> play;
};

// A local static is built at the first call. Lessons in several source files register before main,
// in an order between files that the language leaves open, so a plain global could be used before
// it exists.
std::vector<Taught>& lessons() {
    static std::vector<Taught> all;
    return all;
}

// Both pointers are set or both are null. `lesson` points into the vector, so a lesson registered
// later could leave it dangling.
struct Turn {
    Node* view = nullptr;
    const Taught* lesson = nullptr;
};

/// The topmost shown view below `node` that there is a lesson for.
Turn whoseTurn(Node& node) {
    if (!node.isVisible()) {
        return {};
    }
    const NodeList children = node.children();
    // Later children are drawn over earlier ones, hence the reverse order. Children are asked
    // before their parent, so a popup inside a view wins over the view itself.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Turn turn = whoseTurn(*child); turn.view) {
            return turn;
        }
    }
    if (!dynamic_cast<BaseView*>(&node)) {
        return {};
    }
    const auto lesson = std::ranges::find_if(lessons(), [&](const Taught& each) { return each.fits(node); });
    return lesson == lessons().end() ? Turn{} : Turn{&node, &*lesson};
}

/// Popups are asked before the bar, by their priority or, like the scanner, by their layer.
bool isOverButtonBar(const Node* view) {
    return view && (view->listening().value_or(Listening{}).priority < -1 ||
                    view->parent() == &UiLayer::getInstance());
}

// While this holds, takeTurn makes no new gesture and only lets time pass.
bool isScreenLocked() {
    const EffectLayer& effects = EffectLayer::getInstance();
    return effects.getIsTouchOff() || effects.find("drop_view") || findAny<LoadingView>(effects);
}

CURRENTSCENE currentScene() {
    return ScreenManager::getInstance().getCurrentScene();
}

void mark(Image& image, Vec2 point) {
    const int centreX = static_cast<int>(point.x);
    // Scene points count upwards and image rows downwards: in an image 600 high, y = 100 is row
    // 500.
    const int centreY = image.height() - static_cast<int>(point.y);
    for (int y = centreY - kMarkRadius; y <= centreY + kMarkRadius; ++y) {
        for (int x = centreX - kMarkRadius; x <= centreX + kMarkRadius; ++x) {
            if (image.contains(x, y)) {
                image.at(x, y) = kMarkColor;
            }
        }
    }
}

} // namespace

Lesson::Lesson(std::function<bool(const Node&)> fits, std::function<void(Autoplayer&, Node&)> play) {
    lessons().push_back({std::move(fits), std::move(play)});
}

bool Autoplayer::playUntil(const std::function<bool()>& condition, double limit) {
    const double deadline = game_.time() + limit;
    while (!condition()) {
        // The limit is checked only between turns, so a long gesture may overrun it. A condition
        // that already holds returns true without a turn.
        if (game_.time() > deadline) {
            return false;
        }
        takeTurn();
    }
    return true;
}

bool Autoplayer::playVisits(int count) {
    for (int visit = 0; visit < count; ++visit) {
        bool wasOnShow = false;
        // Needs two looks in a row: the show screen at one, the waiting room at the next. Starting
        // in the waiting room therefore does not count as an ended visit.
        const auto hasEnded = [&wasOnShow] {
            const bool ended = wasOnShow && currentScene() == CURRENTSCENE::XuanZe;
            wasOnShow = currentScene() == CURRENTSCENE::ZhanShi;
            return ended;
        };
        if (!playUntil(hasEnded)) {
            return false;
        }
    }
    return true;
}

void Autoplayer::takeTurn() {
    const double before = game_.time();
    // A finger still down from an earlier gesture is lifted first, even while touches are locked.
    if (stage().input().isFingerDown()) {
        finger().up();
    } else if (!isScreenLocked()) {
        const Turn turn = whoseTurn(game_.scene());
        const Node* openGear = findAny(ButtonLayer::getInstance(), "set_off");
        // An open bar is closed before the lesson plays, unless the view lies over the bar. If the
        // tap cannot land, the lesson gets the turn after all.
        if (!isOverButtonBar(turn.view) && tapIfThere(openGear)) {
            game_.wait(1); // The open button bar would take the next tap.
        } else if (turn.view) {
            turn.lesson->play(*this, *turn.view);
        }
    }
    if (game_.time() == before) {
        game_.step();
    }
}

std::string Autoplayer::whereabouts() const {
    std::string text = "scene " + std::to_string(static_cast<int>(currentScene()));
    if (const Node* view = whoseTurn(game_.scene()).view) {
        text += ", " + view->typeName();
        if (const std::optional<int> step = factsOf(*view).step) {
            text += " at step " + std::to_string(*step);
        }
    }
    return isScreenLocked() ? text + ", touches locked" : text;
}

bool Autoplayer::tapIfThere(const Node* node) const {
    // Takes null so that callers can pass on the result of a search unchecked.
    if (!node || !BaseView::getIsClickNode(node, centreOf(*node)) ||
        !Rect::of(windowSize()).contains(centreOf(*node))) {
        return false;
    }
    finger().tap(*node);
    return true;
}

bool Autoplayer::firstTime(Node& view, const std::string& deed) {
    // Deeds of views that no longer exist are dropped, or the list would grow with every popup.
    std::erase_if(deeds_, [](const auto& done) { return !done.first; });
    if (std::ranges::any_of(deeds_,
                            [&](const auto& done) { return done.first == &view && done.second == deed; })) {
        return false;
    }
    deeds_.emplace_back(view, deed);
    return true;
}

void Autoplayer::look(const std::string& label, std::optional<Vec2> point) {
    const char* folder = std::getenv("VELTROW_SHOTS");
    // A label is recorded only when a folder is set, and a repeated one stops here, so each label
    // gives one picture per player.
    if (!folder || !looks_.insert(label).second) {
        return;
    }
    constexpr std::size_t kFirstNumber = 100; // So that the names sort.
    Image image = engine().screenshot();
    if (point) {
        mark(image, *point);
    }
    const std::string path =
        std::string(folder) + "/" + std::to_string(kFirstNumber + looks_.size()) + "-" + label;
    if (!image.save(path + ".png")) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace veltrow
