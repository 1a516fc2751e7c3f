#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The patient in the chair and the open mouth with this visit's illnesses: the base of the diagnosis and the
/// treatment screen.
class YaChiView : public BaseView {
public:
    /// The patient's figure.
    Handle<> bingRenNode;
    /// The mouth.
    Handle<> yaChiNode;

protected:
    // Both add to the UI node, so a screen calls them after loading its layout, the figure first.

    void addBingRen();
    void addYaChi();

private:
    void initHuangYa();
    void initYaGou();
    void initYaFeng();
    void initQuChi();
    void initDuanLie();
    void initQueYa();
    void initYaZhouYan();
    void initZouXing();
    void initKouChou();
    void initNongBaoXiJun();
    void initYaJieShi();
    void initJiShengChong();

    /// Shows an illness's group and the nodes that go with it if the patient has the illness, and hides them
    /// if not. Returns the group only when it is shown.
    Node* showGroup(int illness, std::string_view name, std::initializer_list<std::string_view> extras = {});
    /// The healthy teeth that these pieces stand for.
    NodeList teethUnder(const Node& pieces) const;
};

} // namespace veltrow
