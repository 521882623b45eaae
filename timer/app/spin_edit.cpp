#include "spin_edit.h"

#include <QLineEdit>

#include <algorithm>

TCSpinEdit::TCSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    fShownText = text();
    // The spin box tells of values it takes, set by code or typed; its editor of every
    // keystroke, also of texts that are no number yet. Each change of the text counts once.
    connect(this, &QSpinBox::textChanged, this, &TCSpinEdit::textMayHaveChanged);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TCSpinEdit::textMayHaveChanged);
}

int TCSpinEdit::Value() const
{
    bool ok = false;
    const int value = cleanText().toInt(&ok);
    return ok ? std::clamp(value, minimum(), maximum()) : 0;
}

void TCSpinEdit::textMayHaveChanged()
{
    if (text() == fShownText)
        return;
    fShownText = text();
    emit OnChange();
}
