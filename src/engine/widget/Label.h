#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/Lettering.h"

namespace veltrow {

class Texture;

enum class TextAlign { Left, Centre, Right };
enum class TextVAlign { Top, Centre, Bottom };

/// A node that shows UTF-8 text in the node's colour, anchored at its centre.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, const Lettering& lettering = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const Lettering& lettering() const { return lettering_; }
    void setLettering(const Lettering& lettering);

    /// Wraps the text at this width and gives the node this size. A side of 0 fits the text.
    void setTextArea(Size area);
    /// Centred both ways at first.
    void setAlignment(TextAlign align, TextVAlign valign);

    /// The room that the lines take, whatever the text area.
    Size textSize() const { return textSize_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    void describe(NodeFacts& facts) const override { facts.text = text_; }

protected:
    void draw(DrawList& list, const Affine& transform, float opacity) const override;

private:
    // A texture to each line: a long page would not fit into one, and most of it is never on screen.
    struct Line {
        std::u32string letters;
        float width = 0;
        mutable std::shared_ptr<Texture> texture;
        mutable Color paintedIn;
    };

    void layOut();
    const Texture& textureOf(const Line& line) const;

    std::string text_;
    Lettering lettering_;
    Size area_;
    Size textSize_;
    TextAlign align_ = TextAlign::Centre;
    TextVAlign valign_ = TextVAlign::Centre;
    std::vector<Line> lines_;
};

} // namespace veltrow
