#pragma once
#include "rounded_dialog.h"

// The window that says the lesson is over and points the pupil to problem solving. No code
// changes its texts.
class TfrmDone : public RoundedDialog {
    Q_OBJECT
public:
    explicit TfrmDone(QWidget *parent = nullptr);

    QLabel *lblMistakes = nullptr;
    QLabel *Label2 = nullptr;
};
