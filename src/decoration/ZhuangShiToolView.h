#pragma once

#include "decoration/ZhuangShiType.h"
#include "framework/ToolView.h"

namespace veltrow {

/// The base of the decoration screen's two trays, on which each tool opens a list of items.
class ZhuangShiToolView : public ToolView {
public:
    /// Points a hand at every tool, once the tray has arrived.
    void addTiShi();

protected:
    struct Tool {
        std::string name;
        ZHUANGSHI_TYPE kind;
    };

    void loadTray(std::string_view layout, std::vector<Tool> tools);
    /// Null for a node that is none of the tools.
    const Tool* toolOf(const Node* node) const;
    /// Sends the tray out and brings the tool's list in.
    void openListOf(const Node* node);

    void onToolClick(const Touch& touch) override;

private:
    std::vector<Tool> tools_;
};

} // namespace veltrow
