// The data folder at start-up: road kinds, the palette of objects and hex-named task files.
#include "main_window.h"

#include "hex_names.h"
#include "palette_view.h"
#include "road_view.h"

void TfrmMain::LoadRoads()
{
    Roads = fRoadsRead.get();
    fRoadView->ListRoadKinds(Roads);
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
