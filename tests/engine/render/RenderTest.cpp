/*
 * Draws small scenes into images and compares single pixels, counts draw batches, and feeds
 * damaged PNG data to the decoder. The two-coloured flag shows which way a sprite was turned, and
 * the clipping node shows that opacity and clip reach its children.
 */
#include "engine/EngineTest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <fstream>

namespace veltrow {
namespace {

using RenderTest = EngineTest;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// Shows only the part of its children right of x = 90.
class Window : public Node {
    void drawBranch(DrawList& list, const Affine& transform, float opacity) const override {
        // The clip must be pushed before the children draw and popped after them, as the same list
        // goes on to serve other nodes.
        list.pushClip({{90, 0}, {200, 200}});
        Node::drawBranch(list, transform, opacity);
        list.popClip();
    }
};

/// 80 x 40: red on the left, blue on the right.
std::shared_ptr<Texture> flag() {
    Image image(80, 40, kRed);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            image.at(x, y) = kBlue;
        }
    }
    return std::make_shared<Texture>(image);
}

TEST_F(RenderTest, DrawsATurnedFadedClippedSprite) {
    scene().add<Sprite>(std::make_shared<Texture>(Image(400, 400, kWhite)));
    Node& window = scene().add<Window>();
    window.setOpacity(128);
    Sprite& sprite = window.add<Sprite>(flag());
    sprite.setPosition({100, 100});
    sprite.setRotation(90);

    // Once turned, the flag covers x 80 to 120 and y 60 to 140. At x 85 it is there but cut off by
    // the clip at 90, and 125 is past its edge. Opacity 128 over white leaves 255 - 128 = 127 in
    // the channels the flag lacks.
    const Image picture = engine().capture(scene(), {200, 200});
    const Color upper = picture.at(105, 75);
    const Color lower = picture.at(105, 125);
    EXPECT_EQ(upper.r, 255) << "a clockwise turn brings the left half to the top";
    EXPECT_NEAR(upper.b, 127, 2);
    EXPECT_EQ(lower.b, 255);
    EXPECT_NEAR(lower.r, 127, 2);
    EXPECT_EQ(picture.at(85, 75), kWhite) << "clipped";
    EXPECT_EQ(picture.at(125, 100), kWhite) << "only 40 wide once turned";
    EXPECT_EQ(sprite.opacity(), 255);
}

TEST_F(RenderTest, UnseenBranchesCostNoDrawing) {
    Node& branch = scene().add<Node>();
    branch.add<Sprite>(flag());
    EXPECT_EQ(engine().buildFrame().batches().size(), 1U);
    // An opacity of 1 out of 255 already counts as unseen.
    branch.setOpacity(1);
    EXPECT_TRUE(engine().buildFrame().batches().empty());
}

TEST_F(RenderTest, DamagedPicturesAreRefused) {
    // The process id keeps test runs that share the folder from writing to the same file.
    const std::string path = ::testing::TempDir() + "veltrow-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(flag()->image().save(path));
    const std::string png = *files().read(path);
    EXPECT_EQ(Image::decode(png)->at(79, 0), kBlue);

    std::string huge = png;
    // A PNG stores its width big-endian in bytes 16 to 19, so a 1 here adds 65,536 to the 80.
    huge[17] = 1; // Over 65,000 pixels wide.
    EXPECT_FALSE(Image::peekSize(huge));
    EXPECT_FALSE(Image::decode("no picture"));
    EXPECT_FALSE(flag()->image().save("/no/such/folder/picture.png"));

    // 40 bytes keep the signature and the header with the size, 33 bytes together, but no complete
    // picture data.
    std::ofstream(path, std::ios::binary) << png.substr(0, 40);
    scene().add<Sprite>(path);
    // Two screenshots, but one line in the log: the failure is not reported anew for each frame.
    engine().screenshot();
    engine().screenshot();
    EXPECT_THAT(takeProblems(), ::testing::ElementsAre(::testing::HasSubstr(path)));
    std::remove(path.c_str());
}

} // namespace
} // namespace veltrow
