// The controls of the main window with their designed places, colours and fonts.
#include "main_window.h"

#include "drop_down_list.h"
#include "font_color.h"
#include "lesson_panel.h"
#include "object_properties.h"
#include "picture_box.h"
#include "popup_closing.h"
#include "properties_panel.h"
#include "speed_button.h"
#include "stray_copies_hidden.h"
#include "task_value_fields.h"
#include "tcolor.h"
#include "window_labels.h"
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

// Background and text in every palette role a control of that kind paints with.
void setColours(QWidget *control, const QColor &back, const QColor &text)
{
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

template <typename T>
T *make(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    control->hide();
    return control;
}

PictureBox *picture(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const char *pictureName = nullptr, bool transparent = false)
{
    auto *box = make<PictureBox>(parent, name, left, top, width, height);
    box->setTransparent(transparent);
    if (pictureName)
        box->setPicture(WindowPicture(QLatin1String(pictureName)));
    return box;
}

// The caption-less flat button over a face picture; the two are shown and hidden together.
SpeedButton *faceButton(QWidget *parent, PictureBox *&face, const char *faceName, const char *buttonName,
                        int left, int top, const char *pictureName)
{
    face = picture(parent, faceName, left, top, 128, 38, pictureName);
    return make<SpeedButton>(parent, buttonName, left, top, 128, 38);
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

QComboBox *stopBox(QWidget *parent, const char *name, int left, const QStringList &items)
{
    auto *box = make<QComboBox>(parent, name, left, 138, 105, 22);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(12);
    box->setFont(Verdana(12));
    setColours(box, colour(WindowColours::kWindow), Qt::white);
    box->addItems(items);
    box->setCurrentIndex(0);
    FitOpenListToItems(box);
    ShowTextFromStart(box);
    return box;
}

QScrollArea *scrollBox(QWidget *parent, const char *name, TColor background)
{
    auto *box = make<QScrollArea>(parent, name, 544, 424, 456, 249);
    box->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    content->setObjectName(QLatin1String(name) + QLatin1String("Content"));
    box->setWidget(content);
    box->setWidgetResizable(false);
    setColours(box, colour(background), NamedColours::clWindowText.toQColor());
    setColours(content, colour(background), NamedColours::clWindowText.toQColor());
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
    setColours(lblTitle, colour(WindowColours::kTitle), NamedColours::clWindow.toQColor());

    lblSubtitle = make<QLabel>(this, "lblSubtitle", 0, 64, width(), 26);
    lblSubtitle->setTextFormat(Qt::PlainText); // the lesson's subtitles come from lesson.ini
    lblSubtitle->setFont(PixelFont(QStringLiteral("Times New Roman"), 24, true));
    setColours(lblSubtitle, colour(WindowColours::kStrip), colour(WindowColours::kField));

    btnClose = make<SpeedButton>(this, "btnClose", 993, 0, 23, 22);
    btnClose->setGlyph(WindowGlyphStrip({QStringLiteral("glyph_close_up"), QStringLiteral("glyph_close_disabled"),
                                         QStringLiteral("glyph_close_down")}),
                       3);
    btnClose->setToolTip(QStringLiteral("Закрыть"));
    btnClose->show();

    imgRoad = picture(this, "imgRoad", 0, 160, 1009, 160);
    paintbox = make<QWidget>(this, "paintbox", 0, 320, 1009, 56);

    imgFlag1 = picture(this, "imgFlag1", 124, 100, 42, 60, "flag1", true);
    imgFlag2 = picture(this, "imgFlag2", 0, 100, 42, 60, "flag2", true);
    imgFlag2->setCursor(Qt::PointingHandCursor);
    imgFlag3 = picture(this, "imgFlag3", 0, 100, 42, 60, "flag3", true);

    lblStop1 = WhiteLabel(this, "lblStop1", 136, 142, QString());
    lblStop2 = WhiteLabel(this, "lblStop2", 12, 142, QString());
    lblStop3 = WhiteLabel(this, "lblStop3", 12, 142, QString());

    PictureBox **units[] = {&imgUnit1, &imgUnit2, &imgUnit3};
    SpeedButton **pluses[] = {&btnPlus1, &btnPlus2, &btnPlus3};
    const char *unitNames[] = {"imgUnit1", "imgUnit2", "imgUnit3"};
    const char *plusNames[] = {"btnPlus1", "btnPlus2", "btnPlus3"};
    for (int slot : kSlots) {
        const size_t i = SlotIndex(slot);
        const int top = 424 + 32 * int(i);
        PictureBox *unit = picture(this, unitNames[i], 496, top, 25, 25, nullptr, true);
        unit->tag = slot;
        unit->setCursor(Qt::PointingHandCursor);
        *units[i] = unit;

        auto *plus = make<SpeedButton>(this, plusNames[i], 520, top, 14, 14);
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

    tabText = picture(this, "tabText", 24, 399, 160, 25, "tab_text");
    tabUnits = picture(this, "tabUnits", 544, 399, 125, 25, "tab_units");
    tabUnits->setCursor(Qt::PointingHandCursor);
    tabQuestions = picture(this, "tabQuestions", 669, 399, 125, 25, "tab_questions");
    tabQuestions->setCursor(Qt::PointingHandCursor);
    tabLesson = picture(this, "tabLesson", 544, 399, 100, 25, "tab_lesson");

    for (SpeedButton **button : {&btnStart, &btnStop}) {
        const bool start = button == &btnStart;
        auto *b = make<SpeedButton>(this, start ? "btnStart" : "btnStop", 24, 100, 64, 60);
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
    boxRoad = make<QComboBox>(this, "boxRoad", 840, 400, 160, 22);
    boxRoad->setFont(Verdana(12));
    setColours(boxRoad, colour(WindowColours::kStrip), Qt::white);
    MakeFlatDropDownList(boxRoad, colour(WindowColours::kWindow), Qt::white);

    const QStringList stops = {
        QStringLiteral("Пункт А"), QStringLiteral("Пункт Б"), QStringLiteral("Город"), QStringLiteral("Деревня"),
        QStringLiteral("Дом"), QStringLiteral("Работа"), QStringLiteral("Школа"), QStringLiteral("Станция"),
        QStringLiteral("Порт"), QStringLiteral("Пристань"), QStringLiteral("Аэропорт")};
    const QString noStop = QStringLiteral("(нет пункта)");
    boxStop1 = stopBox(this, "boxStop1", 136, QStringList{noStop} + stops);
    boxStop2 = stopBox(this, "boxStop2", 12, QStringList{noStop, QStringLiteral("Место встречи")} + stops);
    boxStop3 = stopBox(this, "boxStop3", 12, QStringList{noStop} + stops);

    boxProperties = new PropertiesPanel(this);
    setColours(boxProperties, colour(WindowColours::kStrip), NamedColours::clWindowText.toQColor());

    fTaskValues->CreateFields();

    boxText = make<QPlainTextEdit>(this, "boxText", 24, 424, 456, 249);
    boxText->setFrameShape(QFrame::NoFrame);
    setColours(boxText, colour(WindowColours::kField), NamedColours::clWindowText.toQColor());
    boxText->setPlainText(QStringLiteral("(словесное описание задачи)"));

    boxUnits = scrollBox(this, "boxUnits", WindowColours::kStrip);
    boxQuestions = scrollBox(this, "boxQuestions", WindowColours::kField);

    boxLesson = new LessonPanel(this);
    setColours(boxLesson, colour(WindowColours::kWindow), NamedColours::clWindowText.toQColor());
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
    // Choosing an item, not setting one by code, runs the handler.
    connect(boxRoad, &QComboBox::activated, this, &TfrmMain::boxRoadChange);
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
