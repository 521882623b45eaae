#include "done_form.h"

#include "speed_button.h"
#include "window_pictures.h"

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

QLabel *centredLabel(QWidget *parent, const char *name, const QRect &place, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

TfrmDone::TfrmDone(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmDone"));
    setWindowTitle(QStringLiteral("Урок"));
    setFixedSize(332, 182);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    setFont(arial);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 204));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(role, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    lblCaption = centredLabel(this, "lblCaption", QRect(0, 0, 332, 31), QStringLiteral("Спасибо!"));
    lblCaption->setAlignment(Qt::AlignCenter);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(27);
    times.setBold(true);
    lblCaption->setFont(times);
    QPalette grey = lblCaption->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    lblCaption->setPalette(grey);
    // The caption strip belongs to the window: a press on it moves the window.
    lblCaption->setAttribute(Qt::WA_TransparentForMouseEvents);

    bevelH = new BottomLine(this);
    bevelH->setObjectName(QStringLiteral("bevelH"));
    bevelH->setGeometry(0, 31, 332, 8);

    btnClose = new SpeedButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(301, 8, 23, 22);
    btnClose->setGlyph(WindowGlyphStrip({QStringLiteral("glyph_close_up"), QStringLiteral("glyph_close_disabled"),
                                         QStringLiteral("glyph_close_down")}),
                       3);
    btnClose->setToolTip(QStringLiteral("Закрыть"));

    btnOK = new SpeedButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(128, 152, 81, 22);
    btnOK->setText(QStringLiteral("OK"));
    btnOK->setGlyph(WindowGlyphStrip({QStringLiteral("glyph_ok_up"), QStringLiteral("glyph_ok_disabled")}), 2);

    lblMistakes = centredLabel(this, "lblMistakes", QRect(0, 48, 337, 16), QStringLiteral("Урок окончен"));
    QFont bold = font();
    bold.setBold(true);
    lblMistakes->setFont(bold);

    Label2 = centredLabel(this, "Label2", QRect(16, 72, 297, 73),
                          QStringLiteral("Для закрепления пройденного материала рекомендуем перейти в раздел "
                                         "\"Решение задач\" для самостоятельной работы."));
    Label2->setWordWrap(true);

    connect(btnOK, &QAbstractButton::clicked, this, &TfrmDone::btnOKClick);
    connect(btnClose, &QAbstractButton::clicked, this, &TfrmDone::btnCloseClick);
    FormCreate();
}

void TfrmDone::FormCreate()
{
    // Corners of 64 x 64 pixel ellipses; nothing outside the outline is drawn or hit.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, width(), height()), 32, 32);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

int TfrmDone::HitTest(const QPoint &point) const
{
    const bool caption = point.x() >= 0 && point.x() < width() - 64 && point.y() >= 0 && point.y() < lblCaption->height();
    return caption ? kHtCaption : kHtClient;
}

void TfrmDone::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmDone::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && HitTest(event->position().toPoint()) == kHtCaption && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    QDialog::mousePressEvent(event);
}

void TfrmDone::btnOKClick()
{
    accept();
}

void TfrmDone::btnCloseClick()
{
    reject();
}
