#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A group box of radio buttons in one or more columns, filled column by column. OnClick
// follows every change of the chosen item, by the user or by code; choosing the item already
// chosen runs nothing.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr, int columns = 1);

    int ItemIndex() const { return fButtons.checkedId(); }
    // An index past the last item chooses the last one; a negative index clears the choice.
    void setItemIndex(int index);
    QAbstractButton *item(int index) const { return fButtons.button(index); }

signals:
    void OnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QButtonGroup fButtons;
    int fColumns;
};
