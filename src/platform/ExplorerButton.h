// A flat button with a glyph that never takes the keyboard focus. It shows
// a bevel only while the mouse is over it or it is pressed; the caption's
// underlined letter clicks it while it is enabled. A disabled button leaves
// right-clicks to the control it stands on, whose menu then opens.
#pragma once

#include <QToolButton>

class TExplorerButton : public QToolButton {
    Q_OBJECT
public:
    enum Option {
        boIconOnly = 0x1,   // the glyph alone, no caption
        boPopupMark = 0x2,  // a mark for an attached drop-down menu (none is attached here)
        boShowBevel = 0x4,  // the raised or sunken bevel under the mouse
    };
    Q_DECLARE_FLAGS(Options, Option)

    // Where the glyph stands relative to the caption.
    enum class GlyphLayout { blBitmapLeft, blBitmapTop };

    explicit TExplorerButton(QWidget* parent = nullptr);

    Options options() const { return options_; }
    void setOptions(Options options);

    GlyphLayout glyphLayout() const { return glyphLayout_; }
    void setGlyphLayout(GlyphLayout layout);

    // The glyph and the size it is drawn at, in device-independent pixels.
    void setGlyph(const QIcon& glyph, QSize size);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyStyle();

    Options options_ = boShowBevel;
    GlyphLayout glyphLayout_ = GlyphLayout::blBitmapLeft;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TExplorerButton::Options)
