#pragma once

#include "engine/Owned.h"
#include "engine/files/Files.h"

#include <map>

namespace veltrow {

class HeldPort;
class LoopbackServer;

/// How an icon can be out of reach for good.
enum class DeadIcon { Missing, RedirectedAway, OnADeadHost };

/// What the stand-in does otherwise than the real server would, to try the game against it. Its apps are
/// numbered from 0: the exit list holds 0 to 5, the new apps 0 to 11 and the hot apps 6 to 23.
struct StandInTwists {
    /// The app whose icon never comes, and why; none when negative.
    int deadIcon = -1;
    DeadIcon why = DeadIcon::Missing;
    /// Names in place of the made-up ones, by app.
    std::map<int, std::string> names;
};

/// Stands in for the promotion server, on this machine alone: made-up apps, their icons and a policy text.
class StandInServer {
public:
    /// Serves for as long as it lives. The icons come from the resources.
    explicit StandInServer(const std::string& resources = Files::besideProgram(), StandInTwists twists = {});
    ~StandInServer();

    /// The base address. Empty if it could not start.
    const std::string& address() const { return address_; }

private:
    /// Where the icons of a dead host point.
    Owned<HeldPort> deadHost_;
    Owned<LoopbackServer> server_;
    std::string address_;
};

} // namespace veltrow
