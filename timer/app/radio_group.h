#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A group box of radio buttons, one above the other. OnClick follows every change of the
// chosen item, by the user or by code; choosing the item already chosen runs nothing.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int ItemIndex() const { return fButtons.checkedId(); }
    void setItemIndex(int index);
    QAbstractButton *item(int index) const { return fButtons.button(index); }

signals:
    void OnClick();

private:
    QButtonGroup fButtons;
};
