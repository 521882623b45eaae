#pragma once
#include <QSpinBox>

// A spin edit whose value is read from its text as it stands: a text that is no whole number
// counts as 0. OnChange follows every change of the text, typed, spun or set by code.
class TCSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TCSpinEdit(QWidget *parent = nullptr);

    int Value() const;

signals:
    void OnChange();

private:
    void textMayHaveChanged();

    QString fShownText;
};
