// The data folder at start-up: road kinds, the palette of objects and hex-named task files.
#include "main_window.h"

#include "hex_names.h"
#include "palette_view.h"

#include <QComboBox>

void TfrmMain::LoadRoads()
{
    Roads = ::LoadRoads(DataDir);
    for (const TRoad &road : Roads)
        boxRoad->addItem(road.Name);
}

void TfrmMain::LoadUnits()
{
    for (PictureBox *picture : BuildPalette(boxUnits, ::LoadUnits(DataDir)))
        BindUnitMouseDown(picture);
}

void TfrmMain::RenameTaskFiles()
{
    ::RenameTaskFiles(TasksDir);
}
