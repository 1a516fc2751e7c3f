#pragma once

#include "engine/widget/Label.h"

namespace veltrow {

/// A label for a count or a price, in bold digits.
class NumberLabel : public Label {
public:
    explicit NumberLabel(std::string_view text = {}, Lettering lettering = {})
        : Label(text, bold(lettering)) {}

    void setNumber(int number) { setText(std::to_string(number)); }

private:
    static Lettering bold(Lettering lettering) {
        lettering.isBold = true;
        return lettering;
    }
};

} // namespace veltrow
