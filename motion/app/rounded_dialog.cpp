#include "rounded_dialog.h"

#include "speed_button.h"
#include "window_pictures.h"
#include "window_style.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int kHtClient = 1;
constexpr int kHtCaption = 2;

// A lowered line along the bottom edge.
class BottomLine final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, height() - 2, width() - 1, height() - 2);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

} // namespace

RoundedDialog::RoundedDialog(QWidget *parent, const QString &caption, const QSize &clientSize)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(PixelFont(QStringLiteral("Arial"), 13));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 204));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(role, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(0, 0, width(), 31);
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setFont(PixelFont(QStringLiteral("Times New Roman"), 27, true));
    QPalette grey = lblCaption->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    lblCaption->setPalette(grey);
    // The caption strip belongs to the window: a press on it moves the window.
    lblCaption->setAttribute(Qt::WA_TransparentForMouseEvents);

    bevelH = new BottomLine(this);
    bevelH->setObjectName(QStringLiteral("bevelH"));
    bevelH->setGeometry(0, 31, width(), 8);

    btnClose = new SpeedButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(width() - 31, 8, 23, 22);
    btnClose->setGlyph(WindowGlyphStrip({QStringLiteral("glyph_close_up"), QStringLiteral("glyph_close_disabled"),
                                         QStringLiteral("glyph_close_down")}),
                       3);
    btnClose->setToolTip(QStringLiteral("Закрыть"));

    btnOK = new SpeedButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGlyph(WindowGlyphStrip({QStringLiteral("glyph_ok_up"), QStringLiteral("glyph_ok_disabled")}), 2);

    connect(btnOK, &QAbstractButton::clicked, this, &RoundedDialog::btnOKClick);
    connect(btnClose, &QAbstractButton::clicked, this, &RoundedDialog::btnCloseClick);
    FormCreate();
}

QLabel *RoundedDialog::addLabel(const char *name, const QPoint &at, const QString &text, bool bold)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    if (bold) {
        QFont f = font();
        f.setBold(true);
        label->setFont(f);
    }
    label->move(at);
    label->adjustSize();
    return label;
}

void RoundedDialog::FormCreate()
{
    // Corners of 64 x 64 pixel ellipses; nothing outside the outline is drawn or hit.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, width(), height()), 32, 32);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

int RoundedDialog::HitTest(const QPoint &point) const
{
    const bool caption = point.x() >= 0 && point.x() < width() - 64 && point.y() >= 0 && point.y() < lblCaption->height();
    return caption ? kHtCaption : kHtClient;
}

void RoundedDialog::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void RoundedDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && HitTest(event->position().toPoint()) == kHtCaption && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    QDialog::mousePressEvent(event);
}

void RoundedDialog::btnOKClick()
{
    accept();
}

void RoundedDialog::btnCloseClick()
{
    reject();
}
