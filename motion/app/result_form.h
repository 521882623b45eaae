#pragma once
#include "rounded_dialog.h"

// The window that shows how a task went: right answers out of the questions, the time taken
// and whether hints were used. The answer check fills it in and shows it.
class TfrmResult : public RoundedDialog {
    Q_OBJECT
public:
    explicit TfrmResult(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;
    QLabel *lblMistakes = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lblTime = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblHints = nullptr;
};
