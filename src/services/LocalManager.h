#pragma once

namespace veltrow {

/// Knows the keys of the saved progress. An owner changes its own state first, then calls its writer here.
class LocalManager {
public:
    static LocalManager& getInstance();

    /// Loads everything, once, before the layers are built.
    void readLocal();

    void readLocal_Sound();
    void readLocal_PingFen();
    void readLocal_JinBi();
    void readLocal_ChengJiu();
    void readLocal_JiBing();
    void readLocal_BingRen();
    void readLocal_ZhuangShiPin();
    void readLocal_ZhiLiaoGongJu();
    void readLocal_XinShou();
    void readLocal_ZhuangShi();

    void writeLocal_Sound();
    void writeLocal_PingFen();
    void writeLocal_JinBi();
    void writeLocal_ChengJiu();
    void writeLocal_JiBing();
    void writeLocal_BingRen();
    void writeLocal_ZhuangShiPin();
    void writeLocal_ZhiLiaoGongJu();
    void writeLocal_XinShou();
    void writeLocal_ZhuangShi();

    // The cards, trophies and check-in are no part of `readLocal`: a screen that uses one reads it first.

    void readLocal_Collect();
    void readLocal_Trophy();
    void readLocal_Daily();

    void writeLocal_Collect();
    void writeLocal_Trophy();
    void writeLocal_Daily();
};

} // namespace veltrow
