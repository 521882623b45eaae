#pragma once
// A trainer started in the editor (or the mode given) on a data folder of its own: one road kind with a plain, a
// right and a left picture in three colours, and a palette of three objects; the window runs
// on a hand-ticked timer. A case reaches its starting state as a user does: objects dragged,
// values typed into the properties panel, tasks opened from files.
#include "cp1251.h"
#include "main_window.h"
#include "number_format.h"
#include "picture_box.h"
#include "speed_button.h"
#include "task_file.h"
#include "window_controls.h"
#include "window_timer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace EditorFixture {

inline const QRgb kPlainRoad = qRgb(200, 200, 200);
inline const QRgb kRightRoad = qRgb(200, 0, 0);
inline const QRgb kLeftRoad = qRgb(0, 0, 200);

// Types into a field as a user does: a click into it first unless it has the focus, then the
// text over what it holds; an empty text deletes it.
inline void TypeInto(QLineEdit *field, const QString &text)
{
    if (!field->hasFocus())
        QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

struct Editor {
    explicit Editor(int width = 1024, const QString &mode = QStringLiteral("3"), bool startNow = true)
        : fWidth(width), fMode(mode)
    {
        QDir(folder.path()).mkdir("data");
        QDir(folder.path()).mkdir("tasks");
        write("roads.ini", "[Дорога]\r\nimage=road.bmp\r\nimage_r=road_r.bmp\r\nimage_l=road_l.bmp\r\n");
        write("units.ini", "[Units]\r\ncar=Автомобиль\r\nbus=Автобус\r\nboat=Лодка\r\n");
        savePicture("road.bmp", QSize(300, 160), kPlainRoad);
        savePicture("road_r.bmp", QSize(300, 160), kRightRoad);
        savePicture("road_l.bmp", QSize(300, 160), kLeftRoad);
        for (const char *unit : {"unit_car.bmp", "unit_bus.bmp", "unit_boat.bmp"})
            saveUnit(unit);
        if (startNow)
            start();
    }

    // Builds the window and runs its start-up to its end; a test that writes more data first
    // asks for no start at construction.
    void start()
    {
        auto manual = std::make_unique<ManualWindowTimer>();
        timer = manual.get();
        window = std::make_unique<TfrmMain>(std::move(manual), folder.path() + '/', QStringList{fMode});
        window->showError = [this](const QString &message) { errors << message; };
        window->resize(fWidth, 768);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->FormCreate();
        runQueue();
    }

    // Runs the queued actions until none is left.
    void runQueue()
    {
        for (int i = 0; i < 100000 && !window->timerQueue()->isEmpty(); ++i)
            timer->tick();
    }

    void write(const QString &name, const QString &text)
    {
        QFile file(folder.filePath("data/" + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cp1251::Encode(text));
    }

    void savePicture(const QString &name, QSize size, QRgb colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(folder.filePath("data/" + name), "BMP"));
    }

    // A 25 x 25 object facing right: white key colour around, a black left half, a green right
    // half, so a turned picture shows.
    void saveUnit(const QString &name)
    {
        QImage picture(25, 25, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 5; y < 20; ++y)
            for (int x = 2; x < 23; ++x)
                picture.setPixel(x, y, x < 12 ? qRgb(0, 0, 0) : qRgb(0, 160, 0));
        QVERIFY(picture.save(folder.filePath("data/" + name), "BMP"));
    }

    QList<PictureBox *> palette() const
    {
        QWidget *content = Control<QScrollArea>(*window, "boxUnits")->widget();
        return content ? content->findChildren<PictureBox *>() : QList<PictureBox *>();
    }

    // Presses a palette picture at its middle, moves the mouse through the points (window
    // coordinates) and releases it at the last one.
    void dragFromPalette(int index, const QList<QPoint> &path)
    {
        PictureBox *source = palette().value(index);
        QVERIFY(source);
        QTest::mousePress(source, Qt::LeftButton, {}, QPoint(12, 12));
        moveAndRelease(path);
    }

    void dragPlaced(PictureBox *unit, const QList<QPoint> &path)
    {
        QTest::mousePress(unit, Qt::LeftButton, {}, QPoint(12, 12));
        moveAndRelease(path);
    }

    void moveAndRelease(const QList<QPoint> &path)
    {
        for (const QPoint &p : path)
            QTest::mouseMove(window.get(), p);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, path.last());
    }

    // Opens the properties panel of the object in the slot with its button, types each text
    // into the panel's field named beside it (boxV, boxT, boxS, boxN) and clicks OK.
    void fillProperties(int slot, const QList<std::pair<const char *, QString>> &typed)
    {
        Control<SpeedButton>(*window, qPrintable(QStringLiteral("btnPlus") + NumToStr(slot)))->click();
        for (const auto &[name, text] : typed)
            TypeInto(Control<QLineEdit>(*window, name), text);
        QTest::mouseClick(Control<SpeedButton>(*window, "btnAccept"), Qt::LeftButton);
    }

    // Writes the bytes to a file of tasks/ and gives its path.
    QString writeTask(const QString &name, const QByteArray &bytes) const
    {
        QString path = folder.filePath("tasks/" + name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    // Opens the task as the program does: from a task file the core's encoder wrote.
    void openTask(const TaskData &task)
    {
        QVERIFY(window->LoadTask(writeTask(QStringLiteral("task.tsk"), EncodeTask(task))));
    }

    QTemporaryDir folder;
    ManualWindowTimer *timer = nullptr;
    std::unique_ptr<TfrmMain> window;
    QStringList errors;

private:
    int fWidth;
    QString fMode;
};

} // namespace EditorFixture
