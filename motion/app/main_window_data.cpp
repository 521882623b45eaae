// The data folder at start-up: road kinds, the palette of objects, hex-named task files, and
// the lesson's lines.
#include "main_window.h"

#include "ini_file.h"

QStringList TfrmMain::ReadLessonList() const
{
    QStringList lines;
    const IniFile lesson(DataDir + QStringLiteral("lesson.ini"));
    for (const auto &[key, value] : lesson.sectionEntries(QStringLiteral("Lesson")))
        lines << key + QLatin1Char('=') + value;
    return lines;
}

void TfrmMain::LoadRoads() {}

void TfrmMain::LoadUnits() {}

void TfrmMain::RenameTaskFiles() {}
