#include "radio_group.h"

#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
{
    constexpr int top = 18;
    constexpr int step = 22;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setGeometry(8, top + i * step, 150, 20);
        fButtons.addButton(button, i);
    }
    connect(&fButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit OnClick();
    });
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *button = fButtons.button(index))
        button->setChecked(true);
}
