// The controls of the main window with their designed places, colours and fonts.
#include "main_window.h"

#include "designed_controls.h"
#include "font_color.h"
#include "lesson_panel.h"
#include "object_properties.h"
#include "picture_box.h"
#include "popup_closing.h"
#include "properties_panel.h"
#include "road_view.h"
#include "speed_button.h"
#include "stray_copies_hidden.h"
#include "task_value_fields.h"
#include "tcolor.h"
#include "window_pictures.h"
#include "window_style.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

namespace {

QColor colour(TColor value)
{
    return value.toQColor();
}

// The caption-less flat button over a face picture; the two are shown and hidden together.
SpeedButton *faceButton(QWidget *parent, PictureBox *&face, const char *faceName, const char *buttonName,
                        int left, int top, const char *pictureName)
{
    face = MakePicture(parent, faceName, left, top, 128, 38, pictureName);
    return MakeControl<SpeedButton>(parent, buttonName, left, top, 128, 38);
}

// The second filter is named "Все файлы (*.*)", but matches with "*": under "*.*" the list
// would hide every name without a dot, and the save dialog would turn the extension of a typed
// name into "*" ("задача.*"). The dialog matches by the filters it was given and shows the names
// of its list of kinds.
void setTaskFilters(QFileDialog *dialog)
{
    dialog->setNameFilters({QStringLiteral("Зельвара (*.tsk)"), QStringLiteral("Все файлы (*)")});
    if (auto *kinds = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
        kinds->setItemText(1, QStringLiteral("Все файлы (*.*)"));
}

// Wide enough for the places and the task names, sizes and dates in full: at Qt's own size the
// list cut them in the middle ("03 Автомобиль д…ет грузовик.tsk", "Ком…").
void fitFileDialog(QFileDialog *dialog)
{
    dialog->resize(780, 480);
    if (auto *places = dialog->findChild<QSplitter *>(QStringLiteral("splitter")))
        places->setSizes({120, 640});
    if (auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        const int widths[] = {300, 90, 80, 150}; // name, size, kind, date
        for (int column = 0; column < 4; ++column)
            list->header()->resizeSection(column, widths[column]);
    }
}

QScrollArea *scrollBox(QWidget *parent, const char *name, TColor background)
{
    auto *box = MakeControl<QScrollArea>(parent, name, 544, 424, 456, 249);
    box->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    content->setObjectName(QLatin1String(name) + QLatin1String("Content"));
    box->setWidget(content);
    box->setWidgetResizable(false);
    SetColours(box, colour(background), NamedColours::clWindowText.toQColor());
    SetColours(content, colour(background), NamedColours::clWindowText.toQColor());
    box->verticalScrollBar()->setTracking(true);
    box->horizontalScrollBar()->setTracking(true);
    return box;
}

} // namespace

void TfrmMain::CreateControls()
{
    // Pictures, labels and speed buttons first: they lie under the edits, combos and panels.
    lblTitle = new QLabel(QStringLiteral("Зельвара"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(0, 0, width(), 64);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFont(PixelFont(QStringLiteral("Times New Roman"), 9, true));
    SetColours(lblTitle, colour(WindowColours::kTitle), NamedColours::clWindow.toQColor());

    lblSubtitle = MakeControl<QLabel>(this, "lblSubtitle", 0, 64, width(), 26);
    lblSubtitle->setTextFormat(Qt::PlainText); // the lesson's subtitles come from lesson.ini
    lblSubtitle->setFont(PixelFont(QStringLiteral("Times New Roman"), 24, true));
    SetColours(lblSubtitle, colour(WindowColours::kStrip), colour(WindowColours::kField));

    btnClose = MakeControl<SpeedButton>(this, "btnClose", 993, 0, 23, 22);
    btnClose->setGlyph(WindowGlyphStrip({QStringLiteral("glyph_close_up"), QStringLiteral("glyph_close_disabled"),
                                         QStringLiteral("glyph_close_down")}),
                       3);
    btnClose->setToolTip(QStringLiteral("Закрыть"));
    btnClose->show();

    fRoadView = new RoadView(this);

    PictureBox **units[] = {&imgUnit1, &imgUnit2, &imgUnit3};
    SpeedButton **pluses[] = {&btnPlus1, &btnPlus2, &btnPlus3};
    const char *unitNames[] = {"imgUnit1", "imgUnit2", "imgUnit3"};
    const char *plusNames[] = {"btnPlus1", "btnPlus2", "btnPlus3"};
    for (int slot : kSlots) {
        const size_t i = SlotIndex(slot);
        const int top = 424 + 32 * int(i);
        PictureBox *unit = MakePicture(this, unitNames[i], 496, top, 25, 25, nullptr, true);
        unit->tag = slot;
        unit->setCursor(Qt::PointingHandCursor);
        *units[i] = unit;

        auto *plus = MakeControl<SpeedButton>(this, plusNames[i], 520, top, 14, 14);
        plus->tag = slot;
        plus->setText(QStringLiteral("»"));
        plus->setToolTip(QStringLiteral("Свойства"));
        plus->setFont(Verdana(11, true));
        SetFontColour(plus, PlusButtonColours::kIncomplete);
        plus->setLayout(SpeedButton::Layout::GlyphBottom);
        plus->setMargin(0);
        *pluses[i] = plus;
    }

    fTaskValues = new TaskValueFields(this);

    tabText = MakePicture(this, "tabText", 24, 399, 160, 25, "tab_text");
    tabUnits = MakePicture(this, "tabUnits", 544, 399, 125, 25, "tab_units");
    tabUnits->setCursor(Qt::PointingHandCursor);
    tabQuestions = MakePicture(this, "tabQuestions", 669, 399, 125, 25, "tab_questions");
    tabQuestions->setCursor(Qt::PointingHandCursor);
    tabLesson = MakePicture(this, "tabLesson", 544, 399, 100, 25, "tab_lesson");

    for (SpeedButton **button : {&btnStart, &btnStop}) {
        const bool start = button == &btnStart;
        auto *b = MakeControl<SpeedButton>(this, start ? "btnStart" : "btnStop", 24, 100, 64, 60);
        b->setText(start ? QStringLiteral("Старт") : QStringLiteral("Стоп"));
        b->setGlyph(WindowPicture(start ? QStringLiteral("glyph_start") : QStringLiteral("glyph_stop")));
        b->setLayout(SpeedButton::Layout::GlyphTop);
        b->setSpacing(0);
        b->setFont(Verdana(12));
        SetFontColour(b, NamedColours::clWhite);
        *button = b;
    }
    btnOpen = faceButton(this, imgOpen, "imgOpen", "btnOpen", 544, 704, "face_open");
    btnSave = faceButton(this, imgSave, "imgSave", "btnSave", 680, 704, "face_save");
    btnReady = faceButton(this, imgReady, "imgReady", "btnReady", 680, 704, "face_ready");
    btnMenu = faceButton(this, imgMenu, "imgMenu", "btnMenu", 872, 704, "face_menu");

    // Edits, combos, memo, scroll boxes and panels.
    fRoadView->CreateBoxes();

    boxProperties = new PropertiesPanel(this);
    SetColours(boxProperties, colour(WindowColours::kStrip), NamedColours::clWindowText.toQColor());

    fTaskValues->CreateFields();

    boxText = MakeControl<QPlainTextEdit>(this, "boxText", 24, 424, 456, 249);
    boxText->setFrameShape(QFrame::NoFrame);
    SetColours(boxText, colour(WindowColours::kField), NamedColours::clWindowText.toQColor());
    boxText->setPlainText(QStringLiteral("(словесное описание задачи)"));

    boxUnits = scrollBox(this, "boxUnits", WindowColours::kStrip);
    boxQuestions = scrollBox(this, "boxQuestions", WindowColours::kField);

    boxLesson = new LessonPanel(this);
    SetColours(boxLesson, colour(WindowColours::kWindow), NamedColours::clWindowText.toQColor());
    btnMenu1 = faceButton(boxLesson, imgMenu1, "imgMenu1", "btnMenu1", 327, 280, "face_menu");
    imgMenu1->show();
    btnMenu1->show();

    for (QLineEdit *field : fTaskValues->Fields())
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &at) { popupVariableMenu(field, at); });
    connect(btnClose, &QAbstractButton::clicked, this, &TfrmMain::btnCloseClick);
    connect(btnMenu, &QAbstractButton::clicked, this, &TfrmMain::btnMenuClick);
    connect(btnStart, &QAbstractButton::clicked, this, &TfrmMain::btnStartClick);
    connect(btnStop, &QAbstractButton::clicked, this, &TfrmMain::btnStopClick);
    connect(btnMenu1, &QAbstractButton::clicked, this, &TfrmMain::btnMenuClick);
    connect(boxLesson, &LessonPanel::nextClicked, this, &TfrmMain::btnNextClick);
    connect(btnOpen, &QAbstractButton::clicked, this, &TfrmMain::btnOpenClick);
    connect(btnSave, &QAbstractButton::clicked, this, &TfrmMain::btnSaveClick);
    connect(btnReady, &QAbstractButton::clicked, this, &TfrmMain::btnReadyClick);
    connect(fRoadView, &RoadView::roadKindChosen, this, &TfrmMain::boxRoadChange);
}

void TfrmMain::CreateMenus()
{
    mnuMain = new QMenu(this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    const auto modeItem = [this](const char *name, const QString &caption, int tag) {
        QAction *item = mnuMain->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setData(tag);
        connect(item, &QAction::triggered, this, [this, item] { mnuStartEditorClick(item); });
        return item;
    };
    mnuStartLesson = modeItem("mnuStartLesson", QStringLiteral("Урок"), kModeLesson);
    mnuStartSolve = modeItem("mnuStartSolve", QStringLiteral("Решение задач"), kModeSolving);
    mnuStartEditor = modeItem("mnuStartEditor", QStringLiteral("Конструктор задач"), kModeEditor);
    mnuSeparator = mnuMain->addSeparator();
    mnuSeparator->setObjectName(QStringLiteral("mnuSeparator"));
    mnuExit = mnuMain->addAction(QStringLiteral("Выход"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &TfrmMain::btnCloseClick);

    mnuVariable = new QMenu(this);
    mnuVariable->setObjectName(QStringLiteral("mnuVariable"));
    auto *group = new QActionGroup(mnuVariable);
    group->setExclusive(true);
    mnuVarGiven = mnuVariable->addAction(QStringLiteral("Параметр задан в условии"));
    mnuVarGiven->setObjectName(QStringLiteral("mnuVarGiven"));
    mnuVarCalculated = mnuVariable->addAction(QStringLiteral("Параметр вычисляется"));
    mnuVarCalculated->setObjectName(QStringLiteral("mnuVarCalculated"));
    for (QAction *item : {mnuVarGiven, mnuVarCalculated}) {
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { mnuVarCalculatedClick(item); });
    }
    mnuVarGiven->setChecked(true);
}

void TfrmMain::CreateDialogs()
{
    if (dlgOpen)
        return;
    dlgOpen = new QFileDialog(this, QStringLiteral("Открыть задачу"));
    dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
    dlgOpen->setAcceptMode(QFileDialog::AcceptOpen);
    dlgOpen->setFileMode(QFileDialog::ExistingFile);
    setTaskFilters(dlgOpen);
    dlgOpen->setDefaultSuffix(QStringLiteral("tsk"));
    dlgSave = new QFileDialog(this, QStringLiteral("Сохранить задачу"));
    dlgSave->setObjectName(QStringLiteral("dlgSave"));
    dlgSave->setAcceptMode(QFileDialog::AcceptSave);
    setTaskFilters(dlgSave);
    dlgSave->setDefaultSuffix(QStringLiteral("tsk"));
    for (QFileDialog *dialog : {dlgOpen, dlgSave}) {
        dialog->setOption(QFileDialog::DontUseNativeDialog); // a desktop's own dialog would list the copies
        dialog->setProxyModel(new StrayCopiesHidden(dialog));
    }
    dlgSave->setDirectory(TasksDir);
    dlgOpen->setDirectory(TasksDir);
    ClosePopupsWhenHidden(dlgOpen);
    ClosePopupsWhenHidden(dlgSave);
    fitFileDialog(dlgOpen);
    fitFileDialog(dlgSave);
}
