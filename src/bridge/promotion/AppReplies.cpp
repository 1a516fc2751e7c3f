/*
 * Turns raw replies of the promotion server into a bounded app list and small icon textures. The
 * list reader parses the body, filters each element and fills the package from the link's query.
 * The icon reader looks at the claimed size before it decodes anything. Bad input ends in
 * defaults, skipped elements or an empty picture.
 */
#include "bridge/promotion/AppReplies.h"

#include "bridge/promotion/AppManager.h"
#include "engine/files/Json.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <limits>

namespace veltrow {
namespace {

constexpr std::size_t kLongestText = 2048;
/// Every icon is kept for the whole run.
constexpr int kLargestIconSide = 256;
/// A few kilobytes can claim a picture whose decoding would stall the game.
constexpr float kLargestDecodedSide = 1024;

// The range is tested before the cast, because converting a double that doesn't fit an int is
// undefined. So 7.0 gives 7, while 7.5, 3e9 and a text give 0.
int integerOf(const Value& value) {
    const double* number = value.get<double>();
    const bool isInteger = number && *number == std::trunc(*number) &&
                           *number >= std::numeric_limits<int>::min() &&
                           *number <= std::numeric_limits<int>::max();
    return isInteger ? static_cast<int>(*number) : 0;
}

bool isSensible(const Value& element) {
    const auto isShort = [&](std::string_view key) { return element[key].text().size() <= kLongestText; };
    return element.get<Value::Dictionary>() && isShort("app_name") && isShort("app_link") &&
           isShort("app_image");
}

} // namespace

AppList readAppList(const std::string& body) {
    const Value reply = parseJsonOrNull(body);
    AppList apps;
    for (const Value& element : reply["data"]["apps"].items()) {
        // Once the list is full, further elements are passed over, which bounds how many apps one
        // reply can bring.
        if (apps.size() < AppManager::kLongestList && isSensible(element)) {
            apps.push_back({.app_id = integerOf(element["app_id"]),
                            .app_name = element["app_name"].text(),
                            .app_link = element["app_link"].text(),
                            .app_image = element["app_image"].text(),
                            .ac_image2 = element["ac_image2"].text(),
                            .ac_image1 = element["ac_image1"].text(),
                            .is_recommend = integerOf(element["is_recommend"]) != 0,
                            .package = packageOf(element["app_link"].text())});
        }
    }
    return apps;
}

std::string packageOf(std::string_view link) {
    // A link without a question mark is searched whole. For "x?id=3&package=a.b" the pieces are
    // "id=3" and "package=a.b", and the result is "a.b".
    const std::size_t mark = link.find('?');
    for (const std::string& piece :
         AppManager::split(mark == link.npos ? link : link.substr(mark + 1), '&')) {
        const std::vector<std::string> sides = AppManager::split(piece, '=');
        if (!sides.empty() && sides[0] == "package") {
            return sides.size() > 1 ? sides[1] : "";
        }
    }
    return "";
}

std::shared_ptr<Texture> readIcon(std::string_view body) {
    const Size claimed = Image::peekSize(body).value_or(Size{});
    const bool isTooLarge = std::max(claimed.width, claimed.height) > kLargestDecodedSide;
    Image image = isTooLarge ? Image() : Image::decode(body).value_or(Image());
    // Each pass halves the picture, so a side of 1000 goes to 500 and then to 250.
    while (std::max(image.width(), image.height()) > kLargestIconSide) {
        image = halved(image);
    }
    return std::make_shared<Texture>(std::move(image));
}

} // namespace veltrow
