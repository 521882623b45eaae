#include "result_form.h"

#include "speed_button.h"

#include <QLabel>

TfrmResult::TfrmResult(QWidget *parent) : RoundedDialog(parent, QStringLiteral("Результат"), QSize(258, 184))
{
    setObjectName(QStringLiteral("frmResult"));
    lblCaption->setText(QStringLiteral("Результат"));
    btnOK->setGeometry(96, 152, 81, 22);
    btnOK->setText(QStringLiteral("Закрыть"));

    Label2 = addLabel("Label2", QPoint(16, 64), QStringLiteral("Правильных ответов:"));
    lblMistakes = addLabel("lblMistakes", QPoint(160, 64), QStringLiteral("0 из 0"), true);
    Label3 = addLabel("Label3", QPoint(16, 88), QStringLiteral("Затраченное время:"));
    lblTime = addLabel("lblTime", QPoint(160, 88), QStringLiteral("00:00"), true);
    Label1 = addLabel("Label1", QPoint(16, 112), QStringLiteral("С подсказками:"));
    lblHints = addLabel("lblHints", QPoint(160, 112), QStringLiteral("нет"), true);
    // The answer check writes these; they keep room for longer texts than their design ones.
    for (QLabel *value : {lblMistakes, lblTime, lblHints})
        value->resize(width() - value->x() - 8, value->height());
}
