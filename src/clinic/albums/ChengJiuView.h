#pragma once

#include "clinic/albums/AlbumView.h"

namespace veltrow {

struct CHENGJIU_TYPE;

/// The album of achievements, the most advanced first.
class ChengJiuView : public AlbumView {
public:
    static constexpr std::string_view kLayout = "m_csb/chengjiu.csb";

    /// Whether `a` is further on than `b`.
    static bool addSortList(const CHENGJIU_TYPE& a, const CHENGJIU_TYPE& b);

protected:
    void onRun() override;

private:
    void addList();
};

} // namespace veltrow
