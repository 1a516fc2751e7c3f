/*
 * Takes photos of the dressed-up patient and checks the picture, the panel that shows it and the
 * handover to the host. takePhoto() opens the panel and empties the event log, so later counts
 * start there. Files are read back and compared by pixel, and the banner's return is timed against
 * the closing of the panel. The last test uses the desktop host, which chooses the folder itself.
 */
#include "app/MainLayer.h"
#include "bridge/BannerCovers.h"
#include "bridge/promotion/Panels.h"
#include "decoration/PrintScreenManager.h"
#include "decoration/PrintScreenView.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "hosts/desktop/DesktopHost.h"
#include "support/DecorationTest.h"

#include <cstdlib>
#include <fstream>

namespace veltrow {
namespace {

class Photo : public DecorationTest {
protected:
    void takePhoto() {
        show();
        tapTool("paizhao");
        events.clear();
    }
    int timesKept() { return events.count("host", "savePrintScreen"); }
    static Image read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return Image::decode(std::string(std::istreambuf_iterator<char>(file), {})).value();
    }
};

TEST_F(Photo, TheFileShowsThePatientAndNoButtonsWhereverTheBannerPutTheScreen) {
    game().loadBanner();
    takePhoto();
    tap("photo");
    const Image photo = read(game().host().photos.at(0));
    ASSERT_EQ(photo.size(), windowSize());

    const Node& screen = *MainLayer::getInstance().getUINode();
    // Renders background and patient apart as references. Over the patient the photo must match
    // the one and differ from the other; where the buttons are it must match the background.
    const Image backdrop = engine().capture(screen.childAt(0), windowSize());
    const Image patient = engine().capture(screen.child("renwu_view"), windowSize());
    // Scene heights count from the bottom and image rows from the top: in an image 1210 high, a
    // node at y 200 is read from row 1010.
    const auto at = [](const Image& image, const Node& node) {
        return image.at(static_cast<int>(centreOf(node).x),
                        image.height() - static_cast<int>(centreOf(node).y));
    };
    for (const char* overPatient : {"xiao/dianji", "tool1/changjing"}) {
        EXPECT_EQ(at(photo, game().node(overPatient)), at(patient, game().node(overPatient))) << overPatient;
        EXPECT_NE(at(photo, game().node(overPatient)), at(backdrop, game().node(overPatient))) << overPatient;
    }
    for (const char* button : {"next", "set_on", "map"}) {
        EXPECT_EQ(at(photo, game().node(button)), at(backdrop, game().node(button))) << button;
    }
}

TEST_F(Photo, OneSnapshotIsWrittenOnceAndHandedOverAtEachTapEvenAfterClosing) {
    takePhoto();
    tap("photo", 0.2);
    // The file is not ready yet. The second tap and the closing follow before it is, and still
    // both taps are answered, from a single file.
    EXPECT_EQ(timesKept(), 0);
    tap("photo", 0);
    tap("close", 0.4);
    EXPECT_EQ(timesKept(), 2);
    EXPECT_EQ(game().host().photos.size(), 1U);
    // The panel is still sliding out at this point. The banner may return only when it has gone,
    // 0.2 s later.
    EXPECT_EQ(events.count("host", "showBanner"), 0);
    game().wait(0.2);
    EXPECT_EQ(events.count("host", "showBanner"), 1);
    EXPECT_FALSE(game().find<PrintScreenView>());

    // Sending has to work after the panel has closed, so the snapshot must outlive the view.
    PrintScreenManager::getInstance().sendEmailPrintScreen();
    game().wait(0.4);
    EXPECT_EQ(events.count("host", "sendEmailPrintScreen"), 1);
}

TEST_F(Photo, TheHostIsNotToldOfAPhotoThatWasNotWrittenAndTheNextTapTriesAgain) {
    takePhoto();
    // A reference into the host's answers, so each assignment below changes the path that the host
    // gives at the next tap.
    std::string& path = game().host().answers["getSDPictures"];
    tap("photo");
    path = folder.file("absent/photo.png");
    tap("photo");
    expectProblem(path);
    EXPECT_EQ(timesKept(), 0);

    path = folder.file("photo.png");
    tap("photo");
    // Counts the successful tap alone; the failed ones before it must not have reached the host.
    EXPECT_EQ(timesKept(), 1);
    EXPECT_EQ(read(path).size(), windowSize());
}

TEST_F(Photo, APanelOpenedWhileAnotherSlidesOutShowsItsOwnSnapshot) {
    takePhoto();
    const auto first = game().node<Sprite>("print_screen").texture();
    const Color sky = first->image().at(20, 20);
    // Short enough that the first panel is still on its way out when the second one opens, so both
    // are in the scene.
    tap("close", 0.35);
    // Hiding the background changes the colour in the corner, which is how the two snapshots are
    // told apart.
    MainLayer::getInstance().getUINode()->childAt(0).setVisible(false);
    tapTool("paizhao", 0);

    const auto snapshots = findAll<Sprite>(game().scene(), "print_screen");
    ASSERT_EQ(snapshots.size(), 2U);
    EXPECT_EQ(snapshots[0]->texture()->image().at(20, 20), sky);
    EXPECT_NE(snapshots[1]->texture()->image().at(20, 20), sky);
    game().wait(1);
    EXPECT_TRUE(game().shows("print_screen"));
    EXPECT_EQ(events.count("host", "showBanner"), 0) << "it would lie over the second panel";
}

TEST_F(Photo, TheBannerWaitsForTheExitDialogThatTheBackKeyOpenedUnderThePanel) {
    game().loadBanner();
    const auto isLifted = [] { return MainLayer::getInstance().position().y > 0; };
    const auto closeIn = [&](std::string_view panel) {
        // Both panels have a "close" button, so the search is limited to the panel that is meant.
        finger().tap(*findAny(game().node(panel), "close"));
        game().wait(1);
    };
    takePhoto();
    game().back();
    game().wait(1);
    ASSERT_TRUE(game().find(kTuiChuViewName));
    // The panel goes first although the dialog was opened later. The banner has to wait for the
    // last of the two, whichever that is.
    closeIn(kPrintScreenViewName);
    EXPECT_FALSE(isLifted()) << "the screen would move under the dialog";
    EXPECT_EQ(events.count("host", "showBanner"), 0);

    closeIn(kTuiChuViewName);
    EXPECT_FALSE(game().find(kTuiChuViewName));
    EXPECT_TRUE(isLifted());
    EXPECT_EQ(events.count("host", "showBanner"), 1);
}

TEST_F(Photo, OnATabletThePanelFitsKeepsItsButtonsInShapeAndShieldsTheScreen) {
    options.size = {768, 1024};
    takePhoto();
    const Size snapshot = game().node("print_screen").worldBox().size();
    EXPECT_NEAR(snapshot.width, game().node("core").worldBox().size().width, 0.1);
    // The window's own proportion, 768 / 1024, so the snapshot is scaled without being stretched.
    EXPECT_NEAR(snapshot.width / snapshot.height, 0.75, 0.001);
    const Size close = game().node("print_screen_view").childAt(1).child("close").worldBox().size();
    EXPECT_NEAR(close.width, close.height, 0.01);
    EXPECT_FALSE(game().shows("email"));
    // The map button lies behind the panel; a tap that got through would leave this scene.
    tap("map");
    EXPECT_EQ(scene(), CURRENTSCENE::ZhanShi);
}

TEST_F(Photo, TheDesktopKeepsEachPhotoInANewFileOfThePicturesFolderAndSaysWhere) {
    // Points the home folder at the test's own folder before the host is made. With
    // XDG_CONFIG_HOME unset, the settings are looked for in .config below it.
    setenv("HOME", folder.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    takePhoto();
    const DesktopHost host({});
    const auto keepAnother = [&] {
        tap("close");
        tapTool("paizhao");
        tap("photo");
        return factsOf(game().node("host_notice/path")).text.value();
    };
    const std::string first = keepAnother();
    EXPECT_TRUE(first.starts_with(folder.file("Pictures/")));
    EXPECT_NE(keepAnother(), first);
    EXPECT_EQ(read(first).size(), windowSize());

    // The same host must notice the changed setting, skip the comment line, replace $HOME and cope
    // with a folder name that is not ASCII.
    folder.write(".config/user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    EXPECT_TRUE(keepAnother().starts_with(folder.file("图片/")));

    folder.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/save.db/below\"\n");
    keepAnother();
    expectProblem("no folder for photos");
    // Two photos in the first folder and one in the second; the fourth had no folder and is not
    // reported as kept.
    EXPECT_EQ(timesKept(), 3);
    game().wait(5);
    EXPECT_FALSE(game().find("host_notice"));
}

} // namespace
} // namespace veltrow
