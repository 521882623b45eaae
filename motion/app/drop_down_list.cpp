#include "drop_down_list.h"

#include "event_hook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

class FlatComboStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // A list under the box, not a menu over it.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->fillRect(box->rect, box->palette.button());
        QStyleOption arrow = *box;
        arrow.rect = subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget);
        // The arrow takes the button-text colour; here it is drawn as the item's text.
        arrow.palette.setColor(QPalette::ButtonText, box->palette.color(QPalette::Text));
        drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
};

} // namespace

void MakeFlatDropDownList(QComboBox *box, const QColor &listBack, const QColor &listText)
{
    auto *style = new FlatComboStyle;
    style->setParent(box); // a widget does not own the style it is given
    box->setStyle(style);
    QAbstractItemView *list = box->view();
    QPalette palette = list->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, listBack);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, listText);
    list->setPalette(palette);
}

void FitOpenListToItems(QComboBox *box)
{
    QAbstractItemView *list = box->view();
    const int items = list->sizeHintForColumn(box->modelColumn());
    const int bar = list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::max(box->width(), items + bar + 2 * list->frameWidth()));
}

void ShowTextFromStart(QComboBox *box)
{
    QLineEdit *edit = box->lineEdit();
    if (!edit)
        return;
    QObject::connect(box, &QComboBox::editTextChanged, edit, [box, edit] {
        if (!box->hasFocus())
            edit->setCursorPosition(0);
    });
    // The focus of an editable list sits on the box, which hands its events on to the edit.
    InstallEventHook(box, [edit](QEvent *e) {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                edit->setCursorPosition(0);
        }
        return false;
    });
}
