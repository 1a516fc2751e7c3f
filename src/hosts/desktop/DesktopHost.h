#pragma once

#include "bridge/Host.h"
#include "engine/scene/Handle.h"
#include "hosts/desktop/PhotoAlbum.h"

#include <functional>

namespace veltrow {

/// Stands in for a phone's host application. It draws its pages, video and banner over the game, opens no
/// link and runs no command.
class DesktopHost : public Host {
public:
    struct Settings {
        bool hasBanner = false;
        std::function<void()> quit;
    };

    /// Becomes the game's host for as long as it lives.
    explicit DesktopHost(Settings settings);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    std::optional<std::string> call(const HostCall& request) override;

private:
    void loadAdvertisements() const;
    int bannerHeight() const;
    void setBannerShown(bool shown);

    Settings settings_;
    Handle<> banner_;
    PhotoAlbum album_;
};

} // namespace veltrow
