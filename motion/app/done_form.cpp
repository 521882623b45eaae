#include "done_form.h"

#include "speed_button.h"

#include <QLabel>

TfrmDone::TfrmDone(QWidget *parent) : RoundedDialog(parent, QStringLiteral("Урок"), QSize(332, 182))
{
    setObjectName(QStringLiteral("frmDone"));
    lblCaption->setText(QStringLiteral("Спасибо!"));
    btnOK->setGeometry(128, 152, 81, 22);
    btnOK->setText(QStringLiteral("OK"));

    lblMistakes = addLabel("lblMistakes", QPoint(0, 48), QStringLiteral("Урок окончен"), true);
    lblMistakes->setGeometry(0, 48, 337, 16);
    lblMistakes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label2 = addLabel("Label2", QPoint(16, 72),
                      QStringLiteral("Для закрепления пройденного материала рекомендуем перейти в раздел "
                                     "\"Решение задач\" для самостоятельной работы."));
    Label2->setGeometry(16, 72, 297, 73);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
}
