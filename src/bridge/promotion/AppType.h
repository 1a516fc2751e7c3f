#pragma once

#include <memory>
#include <string>
#include <vector>

namespace veltrow {

class Texture;

/// One promoted app.
struct APP_TYPE {
    int app_id = 0;
    std::string app_name;
    /// Its store page. Two entries with one link are the same app.
    std::string app_link;
    /// The address of its icon.
    std::string app_image;
    std::string ac_image2;
    std::string ac_image1;
    /// Null until its download ends, then set for good; of size 0 if there is no picture to be had.
    std::shared_ptr<Texture> icon;
    bool is_recommend = false;
    /// Taken from the link's query.
    std::string package;
};

using AppList = std::vector<APP_TYPE>;

} // namespace veltrow
