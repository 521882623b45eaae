#include "spin_edit.h"

#include <algorithm>

TCSpinEdit::TCSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    connect(this, &QSpinBox::textChanged, this, &TCSpinEdit::OnChange);
}

int TCSpinEdit::Value() const
{
    bool ok = false;
    const int value = cleanText().toInt(&ok);
    return ok ? std::clamp(value, minimum(), maximum()) : 0;
}
