#include "question_panel.h"

#include "designed_controls.h"
#include "font_color.h"
#include "number_format.h"
#include "picture_box.h"
#include "speed_button.h"
#include "tcolor.h"
#include "value_field.h"
#include "window_pictures.h"
#include "window_style.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariant>

#include <algorithm>

namespace {

constexpr char kHelpKeywordProperty[] = "HelpKeyword";
constexpr TColor kHintButtonColour = TColor::fromRgb(128, 96, 64);
constexpr TColor kVerdictColour = TColor::fromRgb(204, 255, 204); // as "Верно!" shows

// A panel's controls show with it unless the hints keep them back.
template <typename T>
T *make(QWidget *panel, const char *name, int left, int top, int width, int height, bool visible = true)
{
    auto *control = MakeControl<T>(panel, name, left, top, width, height);
    control->setVisible(visible);
    return control;
}

PictureBox *icon(QWidget *panel, const char *name, int left, int top, int width, int height, const char *picture,
                 bool visible = true)
{
    PictureBox *box = MakePicture(panel, name, left, top, width, height, picture, true);
    box->setVisible(visible);
    return box;
}

QLineEdit *edit(QWidget *panel, const char *name, int left, int top, int width, const QString &text,
                bool visible = true)
{
    auto *field = make<QLineEdit>(panel, name, left, top, width, 22, visible);
    // An edit's own colour, not the questions box's it would take from its parents.
    SetBackground(field, NamedColours::clWindow.toQColor());
    field->setText(text);
    return field;
}

QComboBox *measureBox(QWidget *panel, const char *name, int left, int top, bool visible = true)
{
    auto *box = make<QComboBox>(panel, name, left, top, 69, 22, visible);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(12);
    SetBackground(box, WindowColours::kField.toQColor());
    box->addItems({QStringLiteral("м"), QStringLiteral("км"), QStringLiteral("ч"), QStringLiteral("с"),
                   QStringLiteral("мин"), QStringLiteral("км/ч"), QStringLiteral("м/с"), QStringLiteral("км/мин"),
                   QStringLiteral("м/мин")});
    box->setCurrentIndex(-1);
    return box;
}

QLabel *measureLabel(QWidget *panel, const char *name, int left, int top)
{
    auto *label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText); // the units come from task files
    label->move(left, top);
    label->adjustSize();
    label->hide();
    return label;
}

SpeedButton *hintButton(QWidget *panel, const char *name, int left, int top, int width, const QString &caption,
                        const QImage &glyph, int numGlyphs, bool visible)
{
    auto *button = make<SpeedButton>(panel, name, left, top, width, 22, visible);
    button->setText(caption);
    button->setGlyph(glyph, numGlyphs);
    SetFontColour(button, kHintButtonColour);
    return button;
}

} // namespace

QuestionPanel::QuestionPanel(int number, QWidget *content) : QWidget(content), tag(number)
{
    setObjectName(QuestionPanelName(number));
    hide();
    // As the template lies in the box: over its whole client area until it is stacked.
    setGeometry(content->rect());

    icon(this, "imgIconQuesion", 6, 8, 22, 20, "icon_question");
    auto *question = make<QPlainTextEdit>(this, "boxQuestion", 28, 8, 400, 32);
    question->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    question->setLineWidth(1);
    // Two lines of a question fit its 32 pixels whole; like a memo it has no scroll bars.
    question->document()->setDocumentMargin(1);
    question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    question->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackground(question, NamedColours::clWhite.toQColor());
    question->setPlainText(QStringLiteral("(вопрос)"));

    icon(this, "imgIconAnswer", 6, 40, 22, 20, "icon_answer");
    TakeFullStopAsComma(edit(this, "boxAnswer", 28, 44, 121, QStringLiteral("(ответ)")));
    measureBox(this, "boxAnswerMeasure", 153, 44);
    measureLabel(this, "lblAnswerMeasure", 153, 48);

    auto *hints = hintButton(this, "btnHints", 250, 44, 178, QStringLiteral("Включить подсказки"),
                             WindowPicture(QStringLiteral("glyph_hints")), 1, true);
    hints->setCheckable(true);

    icon(this, "imgIconHint", 28, 70, 25, 18, "icon_hint", false);
    edit(this, "boxHintQuestion", 52, 70, 376, QStringLiteral("(вспомогательный вопрос)"), false);
    TakeFullStopAsComma(edit(this, "boxHintAnswer", 52, 96, 97, QStringLiteral("(ответ)"), false));
    measureBox(this, "boxHintMeasure", 153, 96, false);
    measureLabel(this, "lblHintMeasure", 153, 100);

    auto *prev = hintButton(this, "btnHintPrev", 250, 96, 87, QStringLiteral("Назад"),
                            WindowGlyphStrip({QStringLiteral("glyph_hint_prev_up"), QStringLiteral("glyph_hint_prev_disabled")}),
                            2, false);
    prev->tag = -1;
    prev->setEnabled(false);
    auto *next = hintButton(this, "btnHintNext", 341, 96, 87, QStringLiteral("Далее"),
                            WindowGlyphStrip({QStringLiteral("glyph_hint_next_up"), QStringLiteral("glyph_hint_next_disabled")}),
                            2, false);
    next->tag = 1;

    auto *verdict = make<QLabel>(this, "lblCompare", 250, 96, 87, 22, false);
    verdict->setAlignment(Qt::AlignCenter);
    verdict->setText(QStringLiteral("Верно!"));
    QFont bold = verdict->font();
    bold.setBold(true);
    verdict->setFont(bold);
    SetBackground(verdict, kVerdictColour.toQColor());

    make<QListWidget>(this, "list", 6, 93, 25, 25, false);
}

void QuestionPanel::SetChildVisible(const QString &name, bool visible)
{
    if (QWidget *control = child(name))
        control->setVisible(visible);
}

void QuestionPanel::setPanelHeight(int height)
{
    resize(width(), height);
    StackQuestionPanels(questionsBox());
}

QScrollArea *QuestionPanel::questionsBox() const
{
    // The panel lies in the box's content widget, which lies in the box's viewport.
    const QWidget *content = parentWidget();
    const QWidget *viewport = content ? content->parentWidget() : nullptr;
    auto *box = qobject_cast<QScrollArea *>(viewport ? viewport->parentWidget() : nullptr);
    return box && box->widget() == content ? box : nullptr;
}

bool QuestionPanel::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    // A panel shown or hidden by any part of the window opens or closes its place in the box.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        StackQuestionPanels(questionsBox());
    return result;
}

QString QuestionPanelName(int number)
{
    return QStringLiteral("pnlQuestion") + NumToStr(number);
}

QuestionPanel *FindQuestionPanel(const QScrollArea *box, int number)
{
    const QWidget *content = box ? box->widget() : nullptr;
    return content ? content->findChild<QuestionPanel *>(QuestionPanelName(number), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

QuestionPanel *PanelOf(const QWidget *child)
{
    return child ? qobject_cast<QuestionPanel *>(child->parentWidget()) : nullptr;
}

void StackQuestionPanels(QScrollArea *box)
{
    QWidget *content = box ? box->widget() : nullptr;
    if (!content)
        return;
    QList<QuestionPanel *> panels;
    int height = 0;
    for (QuestionPanel *panel : content->findChildren<QuestionPanel *>(QString(), Qt::FindDirectChildrenOnly))
        if (!panel->isHidden()) {
            panels << panel;
            height += panel->height();
        }
    std::stable_sort(panels.begin(), panels.end(),
                     [](const QuestionPanel *a, const QuestionPanel *b) { return a->tag < b->tag; });
    const QSize room = box->maximumViewportSize();
    const int width = room.width() - (height > room.height() ? box->verticalScrollBar()->sizeHint().width() : 0);
    int top = 0;
    for (QuestionPanel *panel : panels) {
        panel->setGeometry(0, top, width, panel->height());
        top += panel->height();
    }
    content->resize(width, top);
}

QString HelpKeyword(const QWidget *control)
{
    if (const auto *picture = qobject_cast<const PictureBox *>(control))
        return picture->helpKeyword;
    return control ? control->property(kHelpKeywordProperty).toString() : QString();
}

void SetHelpKeyword(QWidget *control, const QString &keyword)
{
    if (auto *picture = qobject_cast<PictureBox *>(control))
        picture->helpKeyword = keyword;
    else if (control)
        control->setProperty(kHelpKeywordProperty, keyword);
}
