/*
 * Each lesson here waits by returning without a gesture until its view is ready, and is asked
 * again on the next turn. Careless mistakes go through strays, which allows a given deed once per
 * view, so the same lesson does the right thing afterwards. Purchases take two lessons: the
 * waiting room opens the album when patientToBuy finds someone, and the album lesson asks
 * patientToBuy again and taps that portrait.
 */
#include "app/XinShouLayer.h"
#include "bridge/KeFuView.h"
#include "bridge/YinSiView.h"
#include "clinic/BingRenManager.h"
#include "clinic/HomeView.h"
#include "clinic/OpacityState.h"
#include "clinic/Pictures.h"
#include "clinic/albums/AlbumNoteView.h"
#include "clinic/albums/AlbumView.h"
#include "clinic/diagnosis/ZhenDuanSaoMiaoView.h"
#include "clinic/diagnosis/ZhenDuanView.h"
#include "clinic/waiting/XuanZeJiangBeiView.h"
#include "clinic/waiting/XuanZeView.h"
#include "harness/play/Autoplayer.h"
#include "services/JinBiManager.h"
#include "services/XinShouManager.h"

// From the consent page to the treatment button. The logo has no lesson: it passes by itself.

namespace veltrow {
namespace {

// The opacity has to be exactly full, so a node that is still fading in is not ready. Null is not
// ready either.
bool isReady(const Node* node) {
    return node && node->isShown() && node->opacity() == OpacityState::kFull;
}

/// True once for each view and deed, if the player is careless.
bool strays(Autoplayer& player, Node& view, const std::string& deed) {
    // A careful player records nothing. The deed is used up by asking, even if the tap that
    // follows does not land.
    return player.habits.isCareless && player.firstTime(view, deed);
}

/// A patient whom the player wants and can afford, or 0.
int patientToBuy(const Autoplayer& player) {
    // The first match in list order wins. With 500 coins, a closed patient who needs 600 is passed
    // over and one who needs 500 is taken.
    for (const BINGREN_TYPE& patient : BingRenManager::getInstance().bingRenList) {
        if (player.habits.collects && !patient.open && BingRenId::isForSale(patient.id) &&
            patient.need <= JinBiManager::getInstance().getJinBi()) {
            return patient.id;
        }
    }
    return 0;
}

const Node* showing(const Node& view, const std::string& picture) {
    const auto found = descendants(view, [&](const Node& node) { return factsOf(node).picture == picture; });
    return found.empty() ? nullptr : found.front();
}

const Lesson kConsent(+[](Autoplayer& player, YinSiView& view) {
    // A careless player opens the link on its first turn and agrees on a later one.
    player.tapIfThere(view.ui().find(strays(player, view, "read") ? "di/yinsi_lianjie" : "di/agree"));
});

const Lesson kHome(+[](Autoplayer& player, HomeView& view) {
    // Here a running action means ready: the start button is tapped once it is animated. In the
    // albums below, a running action means the opposite, that the view is still moving.
    if (view.isTouchEnabled() && view.ui().child("start").actionCount() > 0) {
        player.look("home");
        player.tapIfThere(strays(player, view, "notice") ? view.find("fcm") : view.ui().find("start"));
    }
});

const Lesson kCustomerService(+[](Autoplayer& player, KeFuView& view) {
    player.tapIfThere(view.ui().find("close"));
});

/// Opens an album, if the player has a reason to.
bool browse(Autoplayer& player, XuanZeView& room) {
    // The purchase is asked about first, so the careless deed stays unspent while there is someone
    // to buy. A tap that cannot land gives false, and the waiting room goes on with the patient in
    // the same turn.
    if (patientToBuy(player) != 0 || strays(player, room, "patients")) {
        return player.tapIfThere(findAny(room, "bingren"));
    }
    if (strays(player, room, "illnesses")) {
        return player.tapIfThere(findAny(room, "jibing"));
    }
    return strays(player, room, "medals") && player.tapIfThere(room.ui().find("chengjiu"));
}

const Lesson kWaitingRoom(+[](Autoplayer& player, XuanZeView& view) {
    const Node* patient = view.ui().find("renwu/ren_animate");
    if (!isReady(patient)) {
        return;
    }
    const int tutorial = XinShouManager::getInstance().getXinShouIndex();
    const Node& bubble = view.ui().child("renwu_p/paopao");
    // At this point of the tutorial a careful player waits until the tutorial layer has children,
    // then opens the album. A careless one does not wait and tries the bubble once before that.
    // browse is asked only from kPatientDone on.
    if (tutorial == XinShouManager::kAlbumHint) {
        if (player.habits.isCareless || XinShouLayer::getInstance().childCount() > 0) {
            player.tapIfThere(strays(player, view, "too soon") ? &bubble : findAny(view, "bingren"));
        }
    } else if (tutorial >= XinShouManager::kPatientDone && browse(player, view)) {
        return;
    } else if (player.habits.isCareless) {
        // Does not wait for the bubble, nor for the hint that comes with it.
        player.tapIfThere(&patient->childAt(0));
    } else if (bubble.scale().x >= 1) {
        // The bubble has grown to its full size by now; while it is smaller, the turn passes
        // without a gesture.
        player.look("waiting-room");
        player.tapIfThere(&bubble);
    }
});

const Lesson kMedalBox(+[](Autoplayer& player, XuanZeJiangBeiView& view) {
    // A careless player taps the lid without waiting for the box to appear fully.
    if (player.habits.isCareless || isReady(view.ui().find("hezi"))) {
        player.tapIfThere(view.ui().find("hezi/gaizi"));
    }
});

const Lesson kAlbum(+[](Autoplayer& player, AlbumView& view) {
    if (view.ui().actionCount() > 0) {
        return;
    }
    player.look(view.typeName());
    const int wanted = patientToBuy(player);
    // If the portrait is not in this album or cannot be tapped, the lesson goes on below, so the
    // album still gets closed.
    if (wanted != 0 && player.tapIfThere(showing(view, portraitPicture(wanted, false)))) {
        return;
    }
    const Vec2 middle = centreOf(view.ui().child("quyu"));
    if (strays(player, view, "poke")) {
        // At something locked, which brings up a popup.
        const Node* cow = showing(view, portraitPicture(BingRenId::kCow, false));
        // In an album without that portrait, a node named suo is tapped instead. If there is none
        // either, the null is refused and the turn passes.
        player.tapIfThere(cow ? cow : findAny(view, "suo"));
    } else if (strays(player, view, "scroll")) {
        player.finger().drag(middle, middle + Vec2{0, 200});
    } else {
        player.tapIfThere(view.ui().find("close"));
    }
});

const Lesson kAlbumNote(+[](Autoplayer& player, AlbumNoteView& view) {
    if (view.ui().actionCount() == 0) {
        player.look(view.typeName());
        player.tapIfThere(view.ui().find("close"));
    }
});

const Lesson kDiagnosis(+[](Autoplayer& player, ZhenDuanView& view) {
    player.look("chair");
    // A careless player looks into the album once before tapping the patient.
    player.tapIfThere(strays(player, view, "album") ? findAny(view, "jibing")
                                                    : &view.bingRenNode->child("xiaozui").childAt(0));
});

void dragCard(Autoplayer& player, ZhenDuanSaoMiaoView& view, const Node& card) {
    // The tag is part of the deed, so every card is missed once: "miss 3" does not use up "miss
    // 4". The next turn finds the deed done and drags to the marker.
    const bool misses = strays(player, view, "miss " + std::to_string(card.tag()));
    // A card belongs to the marker with the same tag.
    const Vec2 marker = centreOf(view.ui().child("weizhi").childByTag(card.tag()));
    player.look("scan");
    // A miss goes straight sideways to the left edge of the window, at the card's own height.
    player.finger().drag(card, misses ? Vec2{0, centreOf(card).y} : marker);
}

const Lesson kScan(+[](Autoplayer& player, ZhenDuanSaoMiaoView& view) {
    // A card that is ready goes before the buttons, so these are reached only when no card is
    // waiting.
    if (const Node* card = view.ui().find("yidong"); isReady(card)) {
        dragCard(player, view, *card);
        return;
    }
    for (const char* name : {"saomiao", "zhiliao"}) {
        // A button that is not ready or cannot be tapped leaves the turn to the next name.
        if (const Node* button = view.ui().find(name); isReady(button) && player.tapIfThere(button)) {
            return;
        }
    }
});

} // namespace
} // namespace veltrow
