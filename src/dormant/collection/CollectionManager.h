#pragma once

#include <string>
#include <vector>

namespace veltrow {

/// One card. Its id is the tag of its slot in the album.
struct COLLECT_TYPE {
    int id = 0;
    int value = 0;
    /// The player owns it.
    bool open = false;
};

/// The twelve cards, and which of them the player owns.
class CollectionManager {
public:
    /// The id whose picture is the back of every card.
    static constexpr int kCardBack = 0;

    static CollectionManager& getInstance();
    static std::string pictureOf(int id);

    void initCollect();
    /// A card that is not owned and worth nothing for an unknown id.
    COLLECT_TYPE getCollect(int id) const;
    /// Called at every use of a tool and every pick from a list. This game gives no card for either.
    void openCollect() {}

    std::vector<COLLECT_TYPE> collectList;

private:
    CollectionManager() { initCollect(); }
};

} // namespace veltrow
