#pragma once
#include <QAbstractButton>
#include <QImage>

// A flat speed button: an optional glyph and a caption laid out as one centred block, a frame
// only while the mouse is over it or it is down, and no background of its own, so a picture
// under a caption-less button stays visible. A glyph strip of several states holds, side by
// side, the glyphs for up, disabled and down. The glyph's bottom-left pixel gives its key
// colour, which is left out. A checkable button is a toggle, shown down while it is checked.
class SpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Layout { GlyphLeft, GlyphTop, GlyphBottom };

    explicit SpeedButton(QWidget *parent = nullptr);

    void setGlyph(const QImage &glyph, int numGlyphs = 1);
    void setLayout(Layout layout);
    // -1 centres the block; otherwise the glyph stands this far from the edge it is laid out at.
    void setMargin(int margin);
    void setSpacing(int spacing);

    QSize sizeHint() const override;

    int tag = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    QImage glyphForState() const;
    bool looksDown() const;

    QImage fGlyph;
    int fNumGlyphs = 1;
    Layout fLayout = Layout::GlyphLeft;
    int fMargin = -1;
    int fSpacing = 4;
    bool fHovered = false;
};
