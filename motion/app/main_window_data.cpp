// The data folder at start-up: road kinds, the palette of objects and hex-named task files.
#include "main_window.h"

#include "hex_names.h"
#include "palette_view.h"

#include <QComboBox>

void TfrmMain::LoadRoads()
{
    Roads = fRoadsRead.get();
    for (const TRoad &road : Roads)
        boxRoad->addItem(road.Name);
}

void TfrmMain::LoadUnits()
{
    for (PictureBox *picture : BuildPalette(boxUnits, fUnitsRead.get()))
        BindUnitMouseDown(picture);
}

void TfrmMain::RenameTaskFiles()
{
    ::RenameTaskFiles(TasksDir);
}
